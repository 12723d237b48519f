#include "src/model/battle/party/party_info_mgr.h"

#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_party {

party_info_mgr* party_info_mgr::get_info_mgr(team_type in_team) {
  return ns_team::find_team_store<party_info_mgr>(in_team);
}

bool party_info_mgr::is_party(team_type in_team, scene_index in_scene_index, int in_set_index,
                              soldier_index in_soldier) {
  const party_info_mgr* mgr = get_info_mgr(in_team);
  return mgr && mgr->is_party(in_scene_index, in_set_index, in_soldier);
}

bool party_info_mgr::is_party(scene_index in_scene_index, int in_set_index, soldier_index in_soldier) const {
  const party_info* party = get_party_info(in_scene_index, in_set_index);
  return party && party->is_party(in_soldier);
}

bool party_info_mgr::party_set(scene_index in_scene_index, int in_set_index, int in_slot, soldier_index in_soldier) {
  party_info* party = in_slot < 0 ? nullptr : get_party_info(in_scene_index, in_set_index);
  if (!party) return false;
  if (in_soldier != soldier_index::NONE && !ns_unit::soldier::soldier_info_mgr::get_item(team(), in_soldier)) {
    return false;
  }
  return party->party_set(in_slot, in_soldier, false, false) > party_info::party_set_result::FAIL_FULL;
}

bool party_info_mgr::party_set(scene_index in_scene_index, int in_set_index, int in_slot, soldier_index in_soldier,
                               bool in_need_after_process, bool in_use_notice, bool in_use_fail_notice) {
  (void)in_use_notice;
  party_info* party = in_slot < 0 ? nullptr : get_party_info(in_scene_index, in_set_index);
  party_info::party_set_result result = party_info::party_set_result::FAIL;
  const bool owned = in_soldier == soldier_index::NONE ||
                     ns_unit::soldier::soldier_info_mgr::get_item(team(), in_soldier) != nullptr;
  if (party && owned) result = party->party_set(in_slot, in_soldier, false, false);
  if (result <= party_info::party_set_result::FAIL_FULL) {
    if (in_use_fail_notice) {
      auto& notices = ns_notice::notice_mgr::instance();
      if (result == party_info::party_set_result::FAIL_FULL) {
        notices.show_error_notice_using_str(lang_mgr::fill_placeholder(
            lang_mgr::instance().get_text("PARTY_FULL_NOTICE"), 0, std::to_string(party->max_party_count())));
      } else {
        notices.show_error_notice("ERROR_NONE");
      }
    }
    return false;
  }
  if (in_need_after_process && team() == team_type::MY_TEAM) {
    game_info_mgr::instance().set_need_change_ingame(true);
    dispatch_refresh(in_scene_index, in_set_index, in_slot);
  }
  return true;
}

}  // namespace ns_party
