// ns_profile::profile_mgr: how every screen opens a profile: the player's own profile popup on a
// tab, another player's card (the player's own uid opens the own profile instead), or the card of
// a monster. Lazy singleton, main thread only.
#pragma once

#include <string>

#include "src/features/profile/profile_popup_params.h"

namespace ns_profile {

class profile_mgr {
 public:
  static constexpr const char* TAG = "ns_profile.profile_mgr";
  static profile_mgr& instance();

  // False for an empty uid; else asks for PROFILE_MANAGE on that tab (it opens only for the
  // player's own uid; another one hears that it is coming soon).
  bool show_manage(const std::string& in_uid, manage::manage_type in_tab) const;
  // False for an empty uid; the player's own uid opens the own profile on STAT.
  bool show_brief(const brief_params& in_params) const;
  // False for -1.
  bool show_monster(int in_monster_index) const;

 private:
  profile_mgr() = default;
};

}  // namespace ns_profile
