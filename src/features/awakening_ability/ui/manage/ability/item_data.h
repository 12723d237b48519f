// ns_awakening_ability::manage::ability::item_data: one row of the slot list: only the slot
// number, so the row always draws the slot as the player's store holds it now.
#pragma once

#include "src/framework/list_view/list_view_item_inspector_data.h"

namespace ns_awakening_ability::manage::ability {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  static constexpr const char* TAG = "ns_awakening_ability.manage.ability.item_data";

  explicit item_data(int in_slot) : slot_(in_slot) {}
  int slot() const { return slot_; }

 private:
  int slot_ = -1;
};

}  // namespace ns_awakening_ability::manage::ability
