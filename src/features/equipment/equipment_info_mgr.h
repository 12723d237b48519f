// ns_equipment::equipment_info_mgr: the equipment one side owns, in the order first received: the
// player's store (equipment_info_mgr_my) and a loaded PvP opponent's (equipment_info_mgr_enemy).
// Main thread only.
// least form: no saving, change events or abilities (they come with the equipment rules).
#pragma once

#include "src/core/game/owned_store.h"
#include "src/core/game/team_store.h"
#include "src/features/equipment/equipment_info.h"

namespace ns_equipment {

class equipment_info_mgr : public ns_team::owned_store<int, equipment_info> {
 public:
  static constexpr const char* TAG = "ns_equipment.equipment_info_mgr";

  // MY_TEAM's store, ENEMY_TEAM's, null for any other team.
  static equipment_info_mgr* get_info_mgr(team_type in_team);
  static info_ptr get_info(team_type in_team, int in_equipment_index);

  // Null for a negative index, an index without a row or an item not owned.
  info_ptr get_info(int in_equipment_index) const;
  // A new item, or one more card of an owned one; null without a row and for a second armour
  // (armours are unique).
  info_ptr add_item(int in_equipment_index);

 protected:
  explicit equipment_info_mgr(team_type in_team) : owned_store(in_team) {}
};

using equipment_info_mgr_my = ns_team::team_store<equipment_info_mgr, ns_team::team_enum::team_type::MY_TEAM>;
using equipment_info_mgr_enemy = ns_team::team_store<equipment_info_mgr, ns_team::team_enum::team_type::ENEMY_TEAM>;

}  // namespace ns_equipment
