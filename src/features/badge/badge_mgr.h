// ns_badge::badge_mgr: the badge facade, so far the badge picture. The badge table, the owned
// badges and their texts come with the badges themselves. Plain process-wide manager.
#pragma once

#include "engine/render/sprites.h"
#include "src/features/badge/badge_enum.h"

namespace ns_badge {

class badge_mgr {
 public:
  static constexpr const char* TAG = "ns_badge.badge_mgr";

  static badge_mgr& instance();

  // "badge-{0}" of atlas INGAME; null for NONE or when the atlas lacks it.
  engine::sprites::sprite_ptr get_pic(badge_enum::index in_index) const;

 private:
  badge_mgr() = default;
};

}  // namespace ns_badge
