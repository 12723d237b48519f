// ns_equipment::util_global_buff: the builder of team-wide buff part EQUIPMENT: for a side and
// battle scene, the have abilities of every item the side owns (in store order) and the equip
// abilities of the weapon, accessory and armour in the scene's current set. One built mark per
// scene, shared by both sides. Owned by equipment_mgr.
#pragma once

#include "src/model/battle/objects/global_buff/util_global_buff_part.h"

namespace ns_equipment {

class util_global_buff : public ns_global_buff::util_global_buff_part {
 public:
  static constexpr const char* TAG = "ns_equipment.util_global_buff";
  static constexpr auto PART_TYPE = ns_global_buff::global_buff_enum::part::EQUIPMENT;

  util_global_buff() : util_global_buff_part(PART_TYPE) {}

  // False (store untouched) for scene or side NONE, or unforced for a scene built before;
  // otherwise the part rebuilt, the unit stats marked stale (and, with in_need_dispatch, the stat
  // refresh raised) and true.
  bool refresh_global_buff(ns_global_buff::global_buff_mgr::scene in_scene, ns_global_buff::global_buff_mgr::team in_team,
                           bool in_need_dispatch, bool in_is_force);
  // The abilities a side's items give in a scene, as the part holds them.
  static ns_global_buff::global_buff_mgr::ability_list collect(ns_global_buff::global_buff_mgr::scene in_scene,
                                                               ns_global_buff::global_buff_mgr::team in_team);
};

}  // namespace ns_equipment
