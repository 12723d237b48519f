// ns_badge::badge_info: one owned badge.
#pragma once

#include <cstdint>

namespace ns_badge {

struct badge_info {
  std::int32_t index = -1;
};

}  // namespace ns_badge
