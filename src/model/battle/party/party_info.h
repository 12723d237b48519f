// ns_party::party_info: one party of a battle scene's set: three slots, each holding a soldier or
// -1, with at most max_party_count members; a soldier sits in one slot at most. Owned by its
// side's store (party_info_mgr).
#pragma once

#include <vector>

#include "src/model/battle/unit/soldier_enum.h"
#include "src/framework/core/data_struct.h"
#include "src/services/game/scene_enum.h"

namespace ns_party {

class party_info {
 public:
  static constexpr const char* TAG = "ns_party.party_info";
  static constexpr int PARTY_SLOT_COUNT = 3;
  static constexpr int MAX_PARTY_COUNT = 3;
  using soldier_index = ns_unit::soldier::soldier_enum::index;

  enum class party_set_result : int { FAIL = 0, FAIL_MIN = 1, FAIL_FULL = 2, SUCC = 3, SUCC_PARTY_EXCHANGE = 4 };

  party_info(ns_scene::scene_enum::index in_scene_index, int in_set_index);

  ns_scene::scene_enum::index scene_index() const { return scene_index_; }
  int set_index() const { return set_index_; }
  int max_party_count() const { return MAX_PARTY_COUNT; }

  // Puts a soldier into a slot (-1 empties it). A member moved to another slot swaps with its
  // occupant; a full party takes no one new into an empty slot; with in_is_need_min the last
  // member stays; with in_is_enable_check nothing changes. A move reads as SUCC.
  party_set_result party_set(int in_slot, soldier_index in_soldier, bool in_is_need_min, bool in_is_enable_check);
  // The soldier in a slot; -1 for a negative or missing slot.
  soldier_index get_party_soldier_index(int in_slot) const;
  // The first slot holding the soldier; -1 for NONE or a soldier not in the party.
  int get_party_slot_index(soldier_index in_soldier) const;
  bool is_party(soldier_index in_soldier) const { return get_party_slot_index(in_soldier) >= 0; }
  int party_count() const;
  // No member can join: max_party_count members sit in the party.
  bool is_party_full() const { return party_count() >= MAX_PARTY_COUNT; }
  // The slots in the order the party keeps them.
  const std::vector<int>& party_index_list() const { return party_items_.index_list(); }
  // Every slot with its soldier or -1 (the saved form).
  const data_struct<int, soldier_index>& party_items() const { return party_items_; }
  // Takes a saved party's slots: each of this party's slots gets the soldier the saved one holds
  // under its number. True when the saved slots had to change to fit: a slot missing or not one
  // of this party's, or a soldier a second time (the later slot is left empty, so that no soldier
  // is fielded twice).
  bool put_saved_slots(const data_struct<int, soldier_index>& in_saved);
  // Every slot takes the soldier of the source's slot of the same number; false (nothing written)
  // for no source or a source with another number of slots or other slot numbers.
  bool clone(const party_info* in_src);

 private:
  party_set_result party_set_internal(int in_slot, soldier_index in_soldier, bool in_is_need_min,
                                      bool in_is_enable_check);

  ns_scene::scene_enum::index scene_index_ = ns_scene::scene_enum::index::NONE;
  int set_index_ = -1;
  data_struct<int, soldier_index> party_items_;
};

}  // namespace ns_party
