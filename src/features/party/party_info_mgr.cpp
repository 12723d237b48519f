/*
 * Answers whether a soldier is in a party and places soldiers into slots. The party is found by
 * scene and set, and the rules for a slot are left to party_info; the static form first finds the
 * store of the given team.
 */
#include "src/features/party/party_info_mgr.h"

#include "src/battle/unit/soldier/soldier_info_mgr.h"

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
  // NONE names no soldier, so it skips the lookup; any other index must have an item in this team.
  if (in_soldier != soldier_index::NONE && !ns_unit::soldier::soldier_info_mgr::get_item(team(), in_soldier)) {
    return false;
  }
  // The result is compared by order, so the position of FAIL_FULL among the enum values matters.
  return party->party_set(in_slot, in_soldier, false, false) > party_info::party_set_result::FAIL_FULL;
}

}  // namespace ns_party
