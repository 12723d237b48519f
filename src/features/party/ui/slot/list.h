// ns_party::slot::list: the vertical list of the save and load popups, one row per saved-party
// slot in slot order (save::list, load::list).
#pragma once

#include <memory>

#include "src/features/party/party_save_info_mgr.h"
#include "src/features/party/ui/slot/item_data.h"
#include "src/framework/list_view/list_view_controller_ui_v.h"

namespace ns_party::slot {

template <class Item>
class list : public ListView::ListViewControllerUI_V<item_data, Item> {
 public:
  // Recycles every row, then one per slot of the saved parties; false before set-up or without
  // slots.
  bool make_items() {
    if (!this->data_items()) return false;
    this->RecycleAll();
    const party_save_info_mgr& slots = party_save_info_mgr::instance();
    if (slots.count() <= 0) return false;
    for (int slot : slots.index_list()) {
      if (party_save_info* info = slot >= 0 ? slots.get_item(slot) : nullptr) {
        this->AddDataItem(std::make_shared<item_data>(info));
      }
    }
    this->ViewUpdate(true);
    return true;
  }
  // Refreshes the live row of that slot; false for a negative slot or none on screen.
  bool refresh_item(int in_slot) {
    Item* row = get_item(in_slot);
    return row && row->refresh();
  }
  // The live row showing that slot; null when none.
  Item* get_item(int in_slot) const {
    if (in_slot < 0 || !this->items()) return nullptr;
    for (const auto& r : *this->items()) {
      Item* row = r.get();
      if (row && row->data() && row->slot() == in_slot) return row;
    }
    return nullptr;
  }
};

}  // namespace ns_party::slot
