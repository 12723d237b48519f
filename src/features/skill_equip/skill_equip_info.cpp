/*
 * Reads and writes the slots of one skill set. Once a set is built, writes only replace the skill
 * in a slot the table already has, so no method here adds or removes a slot, and a read of a
 * missing slot gives the same answer as an empty one.
 */
#include "src/features/skill_equip/skill_equip_info.h"

namespace ns_skill_equip {

skill_equip_info::skill_equip_info(ns_scene::scene_enum::index in_scene_index, int in_set_index)
    : scene_index_(in_scene_index), set_index_(in_set_index) {
  for (int slot = 0; slot < MAX_SLOT_COUNT; ++slot) items_.add(slot, index::NONE);
}

skill_equip_info::index skill_equip_info::get_skill_hero_index(int in_slot) const {
  const index* held = in_slot < 0 ? nullptr : items_.find(in_slot);
  return held ? *held : index::NONE;
}

int skill_equip_info::get_slot(index in_index) const {
  if (in_index == index::NONE) return -1;
  for (int slot : items_.index_list()) {
    if (get_skill_hero_index(slot) == in_index) return slot;
  }
  return -1;
}

bool skill_equip_info::is_equipped(index in_index) const { return get_slot(in_index) != -1; }

bool skill_equip_info::equip_set(int in_slot, index in_index) {
  index* held = in_slot < 0 ? nullptr : items_.find(in_slot);
  if (!held) return false;
  *held = in_index;
  return true;
}

bool skill_equip_info::reset() {
  if (items_.count() < 1) return false;
  for (int slot : items_.index_list()) equip_set(slot, index::NONE);
  return true;
}

bool skill_equip_info::clone(const skill_equip_info* in_src) {
  if (!in_src || items_.count() < 1) return false;
  reset();
  for (int slot : in_src->items_.index_list()) {
    // A set with slots 0, 1, 2 that clones a source with slots 1 and 3 ends with slot 1 filled, 0
    // and 2 empty, and 3 ignored.
    if (items_.find(slot)) equip_set(slot, in_src->get_skill_hero_index(slot));
  }
  return in_src->items_.count() > 0;
}

}  // namespace ns_skill_equip
