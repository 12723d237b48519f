// ns_badge::badge_info_mgr_enemy: A loaded PvP opponent's badges. Lazy process-wide singleton.
#pragma once

#include "src/features/badge/badge_info_mgr.h"

namespace ns_badge {

class badge_info_mgr_enemy final : public badge_info_mgr {
 public:
  static badge_info_mgr_enemy& instance() {
    static badge_info_mgr_enemy mgr;
    return mgr;
  }

 private:
  badge_info_mgr_enemy() : badge_info_mgr(team_type::ENEMY_TEAM) {}
};

}  // namespace ns_badge
