// ns_skill_equip::skill_equip_info: one skill set of a battle scene: its slots (0, 1, 2 when new)
// each holding a hero skill or NONE when empty, in slot order. Owned by its side's store
// (skill_equip_info_mgr); a set read from a save keeps the slots the save gives it.
#pragma once

#include <vector>

#include "src/framework/core/data_struct.h"
#include "src/services/game/scene_enum.h"
#include "src/features/skill_equip/skill_equip_enum.h"
#include "src/model/battle/unit/hero/skill_hero_enum.h"

namespace ns_skill_equip {

class skill_equip_info {
 public:
  static constexpr const char* TAG = "ns_skill_equip.skill_equip_info";
  static constexpr int MAX_SLOT_COUNT = skill_equip_enum::MAX_SLOT_COUNT;
  using index = ns_skill_hero::skill_hero_enum::index;
  using slot_table = data_struct<int, index>;

  // A new set: slots 0, 1, 2, all empty.
  skill_equip_info(ns_scene::scene_enum::index in_scene_index, int in_set_index);
  // A set as saved.
  skill_equip_info(ns_scene::scene_enum::index in_scene_index, int in_set_index, slot_table in_items)
      : scene_index_(in_scene_index), set_index_(in_set_index), items_(std::move(in_items)) {}
  // The slots of another set, belonging to no scene (scene and set -1).
  explicit skill_equip_info(const skill_equip_info& in_src)
      : scene_index_(ns_scene::scene_enum::index::NONE), set_index_(-1), items_(in_src.items_) {}
  skill_equip_info& operator=(const skill_equip_info&) = delete;

  ns_scene::scene_enum::index scene_index() const { return scene_index_; }
  int set_index() const { return set_index_; }
  const std::vector<int>& index_list() const { return items_.index_list(); }
  const slot_table& items() const { return items_; }
  // NONE for a negative or missing slot, or an empty one.
  index get_skill_hero_index(int in_slot) const;
  index get_item(int in_slot) const { return get_skill_hero_index(in_slot); }
  // The first slot in slot order holding the skill; -1 for NONE or when none does.
  int get_slot(index in_index) const;
  // Whether a slot holds the skill; false for NONE.
  bool is_equipped(index in_index) const;
  // Writes a slot (NONE empties it) without checks; false for a negative or missing slot.
  bool equip_set(int in_slot, index in_index);
  // Every slot empty; false for a set without slots.
  bool reset();
  // Every slot empty, then each slot of the source that this set also has takes the source's
  // skill; false for no source or when this set has no slots, else whether the source had any.
  bool clone(const skill_equip_info* in_src);

 private:
  ns_scene::scene_enum::index scene_index_ = ns_scene::scene_enum::index::NONE;
  int set_index_ = -1;
  slot_table items_;
};

}  // namespace ns_skill_equip
