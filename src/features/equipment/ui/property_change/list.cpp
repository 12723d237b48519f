/*
 * Rebuilds the element rows while keeping the player's choice, and passes taps to the shared
 * selection code.
 */
#include "src/features/equipment/ui/property_change/list.h"

namespace ns_equipment::property_change {

bool list::make_items(element in_left_out) {
  if (!data_items()) return false;
  // Read before the pointer is cleared below, since select_property looks through it. If the
  // remembered element is now left out, nothing is chosen.
  const element remembered = select_property();
  select_item_data_ = nullptr;
  RecycleAll();
  for (int i = 0; i < static_cast<int>(element::END); ++i) {
    const auto p = static_cast<element>(i);
    if (p == in_left_out) continue;
    auto row = std::make_shared<item_data>(p);
    if (p == remembered) mark_selection(row);
    AddDataItem(row);
  }
  ViewUpdate(true);
  return true;
}

void list::onItemClick(item* in_item) { take_selection(in_item); }

}  // namespace ns_equipment::property_change
