/*
 * Keeps the slot table of one party and the rules for changing it. The constructor creates the
 * slot numbers 0 to 2 and later methods change only the soldiers in them, which is why a slot
 * taken from index_list can be dereferenced without a test. party_set leaves the decision and the
 * write to party_set_internal, and the reverse lookup from soldier to slot is what keeps a soldier
 * from being placed twice.
 */
#include "src/model/battle/party/party_info.h"

namespace ns_party {

party_info::party_info(ns_scene::scene_enum::index in_scene_index, int in_set_index)
    : scene_index_(in_scene_index), set_index_(in_set_index) {
  for (int slot = 0; slot < PARTY_SLOT_COUNT; ++slot) party_items_.add(slot, soldier_index::NONE);
}

bool party_info::clone(const party_info* in_src) {
  if (!in_src || in_src->party_items_.count() != party_items_.count()) return false;
  // Equal counts and the presence of each source slot here mean the same slot numbers on both
  // sides. Testing them all before the copy keeps a refusal from leaving a half-written party.
  for (int slot : in_src->party_items_.index_list()) {
    if (!party_items_.has_item(slot)) return false;
  }
  for (int slot : in_src->party_items_.index_list()) *party_items_.find(slot) = *in_src->party_items_.find(slot);
  return true;
}

bool party_info::put_saved_slots(const data_struct<int, soldier_index>& in_saved) {
  bool changed = false;
  for (int key : in_saved.index_list()) changed |= !party_items_.has_item(key);
  // Emptied first so that is_party below sees just the soldiers placed in this pass; old members
  // would otherwise count as repeats. Saved slots A, A, B become A, empty, B, and the result is
  // true.
  for (int slot : party_items_.index_list()) *party_items_.find(slot) = soldier_index::NONE;
  for (int slot : party_items_.index_list()) {
    const soldier_index* saved = in_saved.find(slot);
    soldier_index soldier = saved ? *saved : soldier_index::NONE;
    if (!saved) changed = true;
    if (soldier != soldier_index::NONE && is_party(soldier)) {
      soldier = soldier_index::NONE;
      changed = true;
    }
    *party_items_.find(slot) = soldier;
  }
  return changed;
}

party_info::party_set_result party_info::party_set(int in_slot, soldier_index in_soldier, bool in_is_need_min,
                                                   bool in_is_enable_check) {
  const party_set_result result = party_set_internal(in_slot, in_soldier, in_is_need_min, in_is_enable_check);
  return result == party_set_result::SUCC_PARTY_EXCHANGE ? party_set_result::SUCC : result;
}

party_info::party_set_result party_info::party_set_internal(int in_slot, soldier_index in_soldier, bool in_is_need_min,
                                                            bool in_is_enable_check) {
  soldier_index* target = in_slot < 0 ? nullptr : party_items_.find(in_slot);
  const int old_slot = get_party_slot_index(in_soldier);
  // With A in slot 0 and B in slot 1, putting A into slot 1 leaves B in slot 0; if slot 1 was
  // empty, slot 0 becomes empty. The member count stays the same, so this comes before the limits.
  if (old_slot >= 0 && old_slot != in_slot && target) {
    if (!in_is_enable_check) {
      *party_items_.find(old_slot) = *target;
      *target = in_soldier;
    }
    return party_set_result::SUCC_PARTY_EXCHANGE;
  }
  // Also refuses a soldier who already sits in the requested slot. Emptying a slot gets past this
  // test because NONE has no slot of its own.
  if (old_slot >= 0 || !target) return party_set_result::FAIL;
  const bool empty_slot = *target == soldier_index::NONE;
  if (empty_slot && in_soldier != soldier_index::NONE && party_count() >= MAX_PARTY_COUNT) {
    return party_set_result::FAIL_FULL;
  }
  // The count still includes the member about to leave: with 1 the removal is refused, with 2 one
  // member remains.
  if (in_soldier == soldier_index::NONE && !empty_slot && in_is_need_min && party_count() < 2) {
    return party_set_result::FAIL_MIN;
  }
  if (!in_is_enable_check) *target = in_soldier;
  return party_set_result::SUCC;
}

party_info::soldier_index party_info::get_party_soldier_index(int in_slot) const {
  const soldier_index* held = in_slot < 0 ? nullptr : party_items_.find(in_slot);
  return held ? *held : soldier_index::NONE;
}

int party_info::get_party_slot_index(soldier_index in_soldier) const {
  // Empty slots hold NONE, so without this test the search would report the first empty slot as
  // its place.
  if (in_soldier == soldier_index::NONE) return -1;
  for (int slot : party_items_.index_list()) {
    if (get_party_soldier_index(slot) == in_soldier) return slot;
  }
  return -1;
}

int party_info::party_count() const {
  int n = 0;
  for (int slot : party_items_.index_list()) n += get_party_soldier_index(slot) != soldier_index::NONE ? 1 : 0;
  return n;
}

}  // namespace ns_party
