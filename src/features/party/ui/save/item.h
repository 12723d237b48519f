// ns_party::save::item: a row of the save popup: its button saves the party being edited into
// the slot after a confirmation (party_mgr::event_save).
#pragma once

#include "src/features/party/ui/slot/item.h"
#include "src/features/party/ui/slot/list.h"

namespace ns_party::save {

class item : public slot::item {
 public:
  static constexpr const char* TAG = "ns_party.save.item";

  void onSaveClick() { onActionClick(); }

 protected:
  const char* tag() const override { return TAG; }
  confirm_texts texts() const override { return {"PARTY_SAVE", "PARTY_SAVE_CONFIRM", "SAVE"}; }
  bool dispatch(int in_slot) const override;
};

// The save popup's slots.
class list : public slot::list<item> {
 public:
  static constexpr const char* TAG = "ns_party.save.list";
};

}  // namespace ns_party::save
