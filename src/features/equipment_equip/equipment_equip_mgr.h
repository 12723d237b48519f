// ns_equipment_equip::equipment_equip_mgr: the equip rules' manager: the player's equip and
// unequip (util_equip), the element of an equipped item, and the event that an equip set changed
// (scene, set, equipment type; the hub's event_equipment_equip_refresh with it), raised one frame
// late so a burst delivers its last change. Plain
// process-wide manager, main thread only.
#pragma once

#include "src/model/battle/rules/property_enum.h"
#include "src/framework/core/event.h"
#include "src/services/game/scene_enum.h"
#include "src/services/game/team_enum.h"
#include "src/model/player/equipment_enum.h"
#include "src/features/equipment_equip/util_equip.h"

namespace ns_equipment_equip {

class equipment_equip_mgr {
 public:
  static constexpr const char* TAG = "ns_equipment_equip.equipment_equip_mgr";
  using scene_index = ns_scene::scene_enum::index;
  using type = ns_equipment::equipment_enum::type;

  static equipment_equip_mgr& instance() {
    static equipment_equip_mgr mgr;
    return mgr;
  }

  using delegate_refresh = void(scene_index in_scene_index, int in_set_index, type in_equipment_type);
  ns_custom::event<delegate_refresh> event_refresh;
  // False when nobody listens (here or to the hub's event); otherwise the listeners hear it one
  // frame later (at once without a timer), of several in one frame only the last.
  bool dispatch_refresh(scene_index in_scene_index, int in_set_index, type in_equipment_type) const;

  // util_equip::equip_set.
  bool equip_set(scene_index in_scene_index, int in_set_index, type in_type, int in_equipment_index,
                 bool in_need_notice, bool in_need_dispatch) const {
    return util_equip_.equip_set(in_scene_index, in_set_index, in_type, in_equipment_index, in_need_notice,
                                 in_need_dispatch);
  }
  const util_equip& equip() const { return util_equip_; }
  // The element of the item in slot in_type of the current set of the scene being played (no
  // fallback: outside a battle scene there is none) in that team's stores; NONE when anything is
  // missing.
  ns_property::property_enum::index get_property(ns_team::team_enum::team_type in_team, type in_type) const;

 private:
  equipment_equip_mgr() = default;

  util_equip util_equip_;
};

}  // namespace ns_equipment_equip
