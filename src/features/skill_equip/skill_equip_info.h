// ns_skill_equip::skill_equip_info: one skill set of a battle scene: three slots (0, 1, 2) each
// holding a hero skill or -1 when empty. Owned by its side's store (skill_equip_info_mgr).
#pragma once

#include "src/core/data_struct.h"
#include "src/core/game/scene_enum.h"
#include "src/features/skill_hero/skill_hero_enum.h"

namespace ns_skill_equip {

class skill_equip_info {
 public:
  static constexpr const char* TAG = "ns_skill_equip.skill_equip_info";
  static constexpr int MAX_SLOT_COUNT = 3;
  using index = ns_skill_hero::skill_hero_enum::index;

  skill_equip_info(ns_scene::scene_enum::index in_scene_index, int in_set_index);

  ns_scene::scene_enum::index scene_index() const { return scene_index_; }
  int set_index() const { return set_index_; }
  // NONE for a negative or missing slot, or an empty one.
  index get_skill_hero_index(int in_slot) const;
  // Writes a slot (NONE empties it); false for a missing slot.
  bool equip_set(int in_slot, index in_index);
  // Whether a slot holds the skill; false for NONE.
  bool is_equipped(index in_index) const;

 private:
  ns_scene::scene_enum::index scene_index_ = ns_scene::scene_enum::index::NONE;
  int set_index_ = -1;
  data_struct<int, index> items_;
};

}  // namespace ns_skill_equip
