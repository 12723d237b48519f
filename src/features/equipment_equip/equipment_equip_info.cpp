#include "src/features/equipment_equip/equipment_equip_info.h"

namespace ns_equipment_equip {

equipment_equip_info::equipment_equip_info(ns_scene::scene_enum::index in_scene_index, int in_set_index)
    : scene_index_(in_scene_index), set_index_(in_set_index) {
  for (type t : {type::WEAPON, type::ACCESSORY, type::ARMOR}) items_.add(t, -1);
}

int equipment_equip_info::get_equipment_index(type in_type) const {
  const int* slot = items_.find(in_type);
  return slot ? *slot : -1;
}

bool equipment_equip_info::equip_set(type in_type, int in_equipment_index) {
  int* slot = items_.find(in_type);
  if (in_type == type::NONE || !slot) return false;
  *slot = in_equipment_index < 0 ? -1 : in_equipment_index;
  return true;
}

bool equipment_equip_info::is_equipped(int in_equipment_index) const {
  if (in_equipment_index < 0) return false;
  for (type t : items_.index_list()) {
    if (get_equipment_index(t) == in_equipment_index) return true;
  }
  return false;
}

}  // namespace ns_equipment_equip
