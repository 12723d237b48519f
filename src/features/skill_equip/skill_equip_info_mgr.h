// ns_skill_equip::skill_equip_info_mgr: the hero skills one side takes into each battle scene's
// sets: the player's store (skill_equip_info_mgr_my) and a loaded PvP opponent's
// (skill_equip_info_mgr_enemy). Main thread only.
// least form: no saving or team buff (they come with the skill slot rules).
#pragma once

#include "src/app/scene/scene_set_store.h"
#include "src/core/game/team_store.h"
#include "src/features/skill_equip/skill_equip_info.h"

namespace ns_skill_equip {

class skill_equip_info_mgr : public ns_scene::scene_set_store<skill_equip_info> {
 public:
  static constexpr const char* TAG = "ns_skill_equip.skill_equip_info_mgr";
  using scene_index = ns_scene::scene_enum::index;
  using index = ns_skill_hero::skill_hero_enum::index;

  // MY_TEAM's store, ENEMY_TEAM's, null for any other team.
  static skill_equip_info_mgr* get_info_mgr(team_type in_team);
  // Whether the skill sits in a slot of that team's set; false for NONE, a team without a store
  // or a missing set.
  static bool is_equipped(team_type in_team, scene_index in_scene_index, int in_set_index, index in_index);

  // A negative set is the scene's current one; null for NONE or a missing scene or set.
  skill_equip_info* get_equip_info(scene_index in_scene_index, int in_set_index) const {
    return get_set(in_scene_index, in_set_index);
  }
  bool is_equipped(scene_index in_scene_index, int in_set_index, index in_index) const;
  // Writes a slot; a skill other than NONE must be owned by this side. False for a missing set or
  // slot or a skill not owned.
  bool equip_set(scene_index in_scene_index, int in_set_index, int in_slot, index in_index);

 protected:
  explicit skill_equip_info_mgr(team_type in_team) : scene_set_store(in_team) {}
};

using skill_equip_info_mgr_my = ns_team::team_store<skill_equip_info_mgr, ns_team::team_enum::team_type::MY_TEAM>;
using skill_equip_info_mgr_enemy = ns_team::team_store<skill_equip_info_mgr, ns_team::team_enum::team_type::ENEMY_TEAM>;

}  // namespace ns_skill_equip
