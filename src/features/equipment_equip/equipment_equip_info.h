// ns_equipment_equip::equipment_equip_info: one equip set of a battle scene: a slot per equipment
// type (WEAPON, ACCESSORY, ARMOR, in that order) holding an equipment index, -1 when empty.
// Owned by its side's store (equipment_equip_info_mgr).
#pragma once

#include "src/core/data_struct.h"
#include "src/core/game/scene_enum.h"
#include "src/features/equipment/equipment_enum.h"

namespace ns_equipment_equip {

class equipment_equip_info {
 public:
  static constexpr const char* TAG = "ns_equipment_equip.equipment_equip_info";
  using type = ns_equipment::equipment_enum::type;

  equipment_equip_info(ns_scene::scene_enum::index in_scene_index, int in_set_index);

  ns_scene::scene_enum::index scene_index() const { return scene_index_; }
  int set_index() const { return set_index_; }
  // -1 for NONE, a missing slot or an empty one.
  int get_equipment_index(type in_type) const;
  // Writes a slot (a negative index empties it); false for NONE or a missing slot.
  bool equip_set(type in_type, int in_equipment_index);
  // Whether a slot holds that item; false for a negative index.
  bool is_equipped(int in_equipment_index) const;

 private:
  ns_scene::scene_enum::index scene_index_ = ns_scene::scene_enum::index::NONE;
  int set_index_ = -1;
  data_struct<type, int> items_;
};

}  // namespace ns_equipment_equip
