// ns_equipment_equip::equipment_equip_info_mgr: the equipment one side carries in each battle
// scene's sets: the player's store (equipment_equip_info_mgr_my) and a loaded PvP opponent's
// (equipment_equip_info_mgr_enemy). Main thread only.
// least form: no saving, notices, events or team buff (they come with the equip rules).
#pragma once

#include "src/app/scene/scene_set_store.h"
#include "src/core/game/team_store.h"
#include "src/features/equipment_equip/equipment_equip_info.h"

namespace ns_equipment_equip {

class equipment_equip_info_mgr : public ns_scene::scene_set_store<equipment_equip_info> {
 public:
  static constexpr const char* TAG = "ns_equipment_equip.equipment_equip_info_mgr";
  using scene_index = ns_scene::scene_enum::index;
  using type = ns_equipment::equipment_enum::type;

  // MY_TEAM's store, ENEMY_TEAM's, null for any other team.
  static equipment_equip_info_mgr* get_info_mgr(team_type in_team);
  // Whether that team's set holds the item in any slot; false for a negative index, a team
  // without a store or a missing set.
  static bool is_equipped(team_type in_team, scene_index in_scene_index, int in_set_index, int in_equipment_index);

  // A negative set is the scene's current one; null for NONE or a missing scene or set.
  equipment_equip_info* get_equip_info(scene_index in_scene_index, int in_set_index) const {
    return get_set(in_scene_index, in_set_index);
  }
  bool is_equipped(scene_index in_scene_index, int in_set_index, int in_equipment_index) const;
  // Writes one slot; an index of 0 or more must be an item this side owns. False for NONE, a
  // missing set or an item not owned.
  bool equip_set(scene_index in_scene_index, int in_set_index, type in_type, int in_equipment_index);

 protected:
  explicit equipment_equip_info_mgr(team_type in_team) : scene_set_store(in_team) {}
};

using equipment_equip_info_mgr_my =
    ns_team::team_store<equipment_equip_info_mgr, ns_team::team_enum::team_type::MY_TEAM>;
using equipment_equip_info_mgr_enemy =
    ns_team::team_store<equipment_equip_info_mgr, ns_team::team_enum::team_type::ENEMY_TEAM>;

}  // namespace ns_equipment_equip
