// ns_party::load::item: a row of the load popup: its button loads the slot into the party being
// edited after a confirmation (party_mgr::event_load).
#pragma once

#include "src/features/party/ui/slot/item.h"
#include "src/features/party/ui/slot/list.h"

namespace ns_party::load {

class item : public slot::item {
 public:
  static constexpr const char* TAG = "ns_party.load.item";

  void onLoadClick() { onActionClick(); }

 protected:
  const char* tag() const override { return TAG; }
  confirm_texts texts() const override { return {"PARTY_LOAD", "PARTY_LOAD_CONFIRM", "LOAD"}; }
  bool dispatch(int in_slot) const override;
};

// The load popup's slots.
class list : public slot::list<item> {
 public:
  static constexpr const char* TAG = "ns_party.load.list";
};

}  // namespace ns_party::load
