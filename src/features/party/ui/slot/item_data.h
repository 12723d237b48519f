// ns_party::slot::item_data: one row of the save and load popups' lists: a saved-party slot.
#pragma once

#include "src/features/party/party_save_info_mgr.h"
#include "src/framework/list_view/list_view_item_inspector_data.h"

namespace ns_party::slot {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  static constexpr const char* TAG = "ns_party.slot.item_data";

  explicit item_data(party_save_info* in_info) : party_save_info_(in_info) {}

  party_save_info* party_save_info_ptr() const { return party_save_info_; }
  // The slot's number; -1 without one.
  int slot() const { return party_save_info_ ? party_save_info_->slot() : -1; }

 private:
  party_save_info* party_save_info_ = nullptr;
};

}  // namespace ns_party::slot
