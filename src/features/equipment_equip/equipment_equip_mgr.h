// ns_equipment_equip::equipment_equip_mgr: the equip rules' manager: the event that an
// equipment set changed (scene, set, equipment type), which figures and screens listen to. Plain
// process-wide manager, main thread only.
// least form: no equip rules (they come with the equipment subsystem).
#pragma once

#include "src/core/event.h"
#include "src/core/game/scene_enum.h"
#include "src/features/equipment/equipment_enum.h"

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
  // False when nobody listens.
  bool dispatch_refresh(scene_index in_scene_index, int in_set_index, type in_equipment_type) const {
    return event_refresh.raise(in_scene_index, in_set_index, in_equipment_type);
  }

 private:
  equipment_equip_mgr() = default;
};

}  // namespace ns_equipment_equip
