// ns_blacksmith::util_compose: composing: five cards of an owned weapon or accessory make one copy
// of the next item of its type (type order + 1). Acts on the player's store. Owned by
// blacksmith_mgr.
#pragma once

#include <cstdint>
#include <memory>

#include "src/features/equipment/equipment_data.h"

namespace ns_blacksmith {

class util_compose {
 public:
  static constexpr const char* TAG = "ns_blacksmith.util_compose";

  // The row composing makes of a row: same type, type order + 1; null for no row, a negative
  // order or no such row.
  std::shared_ptr<ns_equipment::equipment_data> find_compose_equipment(const ns_equipment::equipment_data* in_data) const;
  // floor(count / 5); 0 for a count of 0 or less.
  std::int64_t get_compose_make_count(std::int64_t in_have_count) const;
  // Makes in_make_count copies of the next item from 5 x in_make_count cards of the owned item:
  // the next item gains them as cards, or is added (with the rest as cards) when not owned. False,
  // silently and with nothing changed, for a negative index, a count below 1, an item not owned,
  // too few cards or no next item. With in_need_after_process the store saves, the refresh event
  // is raised for every item and "COMPOSE_COMPLETE" is shown. Locked items compose too.
  bool do_process(int in_equipment_index, std::int64_t in_make_count, bool in_need_after_process) const;
  // Composes every unlocked owned item of WEAPON or ACCESSORY as far as its cards go, lowest type
  // order first (so what one step makes composes further), then saves, raises the refresh and shows
  // "COMPOSE_ALL_COMPLETE", also when nothing composed; false for another type or a type without
  // rows.
  bool do_process_all(ns_equipment::equipment_enum::type in_type) const;
};

}  // namespace ns_blacksmith
