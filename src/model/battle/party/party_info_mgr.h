// ns_party::party_info_mgr: the soldiers one side fields in each battle scene's sets: the player's
// store (party_info_mgr_my) and a loaded PvP opponent's (party_info_mgr_enemy). Player data next to
// the soldier roster: the battle reads it to line up and place a side's soldiers, the party
// folder's screens and rules change it. Main thread only.
// least form: no saving or team-buff refresh after a change (they come with the party rules).
#pragma once

#include "src/framework/core/event.h"
#include "src/model/battle/party/party_info.h"
#include "src/services/app/scene/scene_set_store.h"
#include "src/services/game/team_store.h"

namespace ns_party {

class party_info_mgr : public ns_scene::scene_set_store<party_info> {
 public:
  static constexpr const char* TAG = "ns_party.party_info_mgr";
  using scene_index = ns_scene::scene_enum::index;
  using soldier_index = party_info::soldier_index;

  // MY_TEAM's store, ENEMY_TEAM's, null for any other team.
  static party_info_mgr* get_info_mgr(team_type in_team);
  // Whether the soldier has a slot in that team's party; false for NONE, a team without a store
  // or a missing party.
  static bool is_party(team_type in_team, scene_index in_scene_index, int in_set_index, soldier_index in_soldier);

  // A negative set is the scene's current one; null for NONE or a missing scene or set.
  party_info* get_party_info(scene_index in_scene_index, int in_set_index) const {
    return get_set(in_scene_index, in_set_index);
  }
  bool is_party(scene_index in_scene_index, int in_set_index, soldier_index in_soldier) const;
  // Puts a soldier this side owns (or -1) into a slot by the party's rules; false for a negative
  // slot, a missing party, a soldier not owned or a refusal of the rules.
  bool party_set(scene_index in_scene_index, int in_set_index, int in_slot, soldier_index in_soldier);
  // The same, as the soldier screens ask it: a refusal shows "PARTY_FULL_NOTICE" with the party's
  // maximum (full) or the general error notice when in_use_fail_notice; a success in the player's
  // store with in_need_after_process marks the battle team for remaking and raises
  // event_refresh(scene, set, slot). (in_use_notice: the rules show no success notice.)
  bool party_set(scene_index in_scene_index, int in_set_index, int in_slot, soldier_index in_soldier,
                 bool in_need_after_process, bool in_use_notice, bool in_use_fail_notice);

  // A party slot of this side changed (scene, set, slot); raised by the player's store only. The
  // party facade names it for the soldier screens (party_mgr::event_refresh).
  ns_custom::event<void(scene_index, int, int)> event_refresh;
  bool dispatch_refresh(scene_index in_scene_index, int in_set_index, int in_slot) const {
    return event_refresh.raise(in_scene_index, in_set_index, in_slot);
  }

 protected:
  explicit party_info_mgr(team_type in_team) : scene_set_store(in_team) {}
};

using party_info_mgr_my = ns_team::team_store<party_info_mgr, ns_team::team_enum::team_type::MY_TEAM>;
using party_info_mgr_enemy = ns_team::team_store<party_info_mgr, ns_team::team_enum::team_type::ENEMY_TEAM>;

}  // namespace ns_party
