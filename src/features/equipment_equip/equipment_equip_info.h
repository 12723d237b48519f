// ns_equipment_equip::equipment_equip_info: one equip set of a battle scene: a slot per equipment
// type (WEAPON, ACCESSORY, ARMOR, in that order) holding an equipment index, -1 when empty.
// Owned by its side's store (equipment_equip_info_mgr).
#pragma once

#include <vector>

#include "src/framework/core/data_struct.h"
#include "src/services/game/scene_enum.h"
#include "src/model/player/equipment_enum.h"
#include "src/features/equipment/equipment_type_comparer.h"

namespace ns_equipment_equip {

class equipment_equip_info {
 public:
  static constexpr const char* TAG = "ns_equipment_equip.equipment_equip_info";
  using type = ns_equipment::equipment_enum::type;
  using slot_table = data_struct<type, int, std::hash<type>, ns_equipment::equipment_type_comparer>;

  // A set of that scene and number with its three slots empty.
  equipment_equip_info(ns_scene::scene_enum::index in_scene_index, int in_set_index);
  // The source's slots and values, belonging to no scene (scene and set -1).
  equipment_equip_info(const equipment_equip_info& in_src) : items_(in_src.items_) {}
  equipment_equip_info& operator=(const equipment_equip_info&) = delete;

  ns_scene::scene_enum::index scene_index() const { return scene_index_; }
  int set_index() const { return set_index_; }
  const std::vector<type>& index_list() const { return items_.index_list(); }
  // -1 for NONE, a missing slot or an empty one.
  int get_equipment_index(type in_type) const;
  // The slot's value; null for a missing slot.
  const int* get_item(type in_type) const { return items_.find(in_type); }
  // Writes a slot (a negative index empties it); false for NONE or a missing slot.
  bool equip_set(type in_type, int in_equipment_index);
  // The type whose slot holds the item; NONE for a negative index or an item not held.
  type get_type(int in_equipment_index) const;
  // Whether a slot holds that item; false for a negative index.
  bool is_equipped(int in_equipment_index) const { return get_type(in_equipment_index) != type::NONE; }
  // Every slot emptied; false when there are none.
  bool reset();
  // Every slot emptied, then each of the source's slots (but NONE) written into the same slot here
  // when it exists; false for no source or no slots here, true when the source holds any slot.
  // Nothing else happens: the caller saves.
  bool clone(const equipment_equip_info* in_src);

 private:
  ns_scene::scene_enum::index scene_index_ = ns_scene::scene_enum::index::NONE;
  int set_index_ = -1;
  slot_table items_;
};

}  // namespace ns_equipment_equip
