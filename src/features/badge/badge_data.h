// ns_badge::badge_data: one row of the badge table "data/badge": the badge, its name and the text
// that tells how it is gained (both localised, with their language keys). Read-only once the
// table holds it, but for the texts a language change re-reads.
#pragma once

#include <string>

#include "src/features/badge/badge_enum.h"

namespace ns_badge {

struct badge_data {
  badge_enum::index index = badge_enum::index::NONE;
  std::string name;
  std::string name_lang;
  std::string take_way;
  std::string take_way_lang;
};

}  // namespace ns_badge
