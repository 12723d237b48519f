/*
 * Checks a request to open a profile and passes it to popup_mgr with its parameters; the returned
 * bool is popup_mgr's answer, or false for a refused argument. show_brief sends the player's own
 * uid on to show_manage, so looking oneself up does not reach PROFILE_BRIEF.
 */
#include "src/features/profile/profile_mgr.h"

#include "src/services/app/popup/popup.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/game_info_mgr.h"

namespace ns_profile {

using index = ns_popup::popup_enum::index;

profile_mgr& profile_mgr::instance() {
  static profile_mgr mgr;
  return mgr;
}

bool profile_mgr::show_manage(const std::string& in_uid, manage::manage_type in_tab) const {
  if (in_uid.empty()) return false;
  return ns_popup::popup_mgr::instance().show(index::PROFILE_MANAGE,
                                              ns_popup::popup::with(manage::manage_params{in_uid, in_tab}));
}

bool profile_mgr::show_brief(const brief_params& in_params) const {
  if (in_params.uid.empty()) return false;
  if (in_params.uid == game_info_mgr::instance().uid()) return show_manage(in_params.uid, manage::manage_type::STAT);
  return ns_popup::popup_mgr::instance().show(index::PROFILE_BRIEF, ns_popup::popup::with(in_params));
}

bool profile_mgr::show_monster(int in_monster_index) const {
  // Only -1 is refused; another number is passed to the popup as it is.
  if (in_monster_index == -1) return false;
  return ns_popup::popup_mgr::instance().show(index::PROFILE_MONSTER,
                                              ns_popup::popup::with(monster_params{in_monster_index}));
}

}  // namespace ns_profile
