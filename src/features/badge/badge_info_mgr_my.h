// ns_badge::badge_info_mgr_my: The player's badges. Lazy process-wide singleton.
#pragma once

#include "src/features/badge/badge_info_mgr.h"

namespace ns_badge {

class badge_info_mgr_my final : public badge_info_mgr {
 public:
  static badge_info_mgr_my& instance() {
    static badge_info_mgr_my mgr;
    return mgr;
  }

 private:
  badge_info_mgr_my() : badge_info_mgr(team_type::MY_TEAM) {}
};

}  // namespace ns_badge
