/*
 * Keeps the slot table of one equip set. The constructor makes the three slots, and equip_set,
 * reset and clone write only into slots that exist, so the set keeps its shape from then on. Empty
 * is stored as -1 whatever negative number is passed, and get_type, which also answers
 * is_equipped, finds an item by scanning the slots in order.
 */
#include "src/features/equipment_equip/equipment_equip_info.h"

namespace ns_equipment_equip {

equipment_equip_info::equipment_equip_info(ns_scene::scene_enum::index in_scene_index, int in_set_index)
    : scene_index_(in_scene_index), set_index_(in_set_index) {
  for (type t : {type::WEAPON, type::ACCESSORY, type::ARMOR}) items_.add(t, -1);
}

int equipment_equip_info::get_equipment_index(type in_type) const {
  const int* slot = items_.find(in_type);
  return slot && *slot >= 0 ? *slot : -1;
}

bool equipment_equip_info::equip_set(type in_type, int in_equipment_index) {
  int* slot = items_.find(in_type);
  if (in_type == type::NONE || !slot) return false;
  *slot = in_equipment_index < 0 ? -1 : in_equipment_index;
  return true;
}

equipment_equip_info::type equipment_equip_info::get_type(int in_equipment_index) const {
  if (in_equipment_index < 0) return type::NONE;
  for (type t : items_.index_list()) {
    if (get_equipment_index(t) == in_equipment_index) return t;
  }
  return type::NONE;
}

bool equipment_equip_info::reset() {
  if (items_.count() < 1) return false;
  for (type t : items_.index_list()) *items_.find(t) = -1;
  return true;
}

bool equipment_equip_info::clone(const equipment_equip_info* in_src) {
  if (!in_src || items_.count() < 1) return false;
  // The source must be another set: its slots are read after this reset.
  reset();
  for (type t : in_src->index_list()) {
    if (t == type::NONE) continue;
    if (int* slot = items_.find(t)) *slot = in_src->get_equipment_index(t);
  }
  return in_src->items_.count() > 0;
}

}  // namespace ns_equipment_equip
