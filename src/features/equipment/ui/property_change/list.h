// ns_equipment::property_change::list: the elements an item can change to, in element order
// without its current one, with at most one chosen row.
#pragma once

#include <memory>

#include "engine/core/app.h"
#include "src/framework/list_view/list_view_controller_ui_v.h"
#include "src/services/app/ui/widget/select_list.h"
#include "src/features/equipment/ui/property_change/item.h"
#include "src/features/equipment/ui/property_change/item_data.h"

namespace ns_equipment::property_change {

class list : public select_list<item_data, item, ListView::ListViewControllerUI_V> {
 public:
  static constexpr const char* TAG = "ns_equipment.property_change.list";
  using element = ns_property::property_enum::index;

  // Every element from WATER to DARKNESS but the one left out; the chosen one stays chosen.
  // False before the list is set up.
  bool make_items(element in_left_out);
  void onItemClick(item* in_item) override;
  // The chosen element; NONE without one.
  element select_property() const { return select_item_data_ ? select_item_data_->property() : element::NONE; }
};

}  // namespace ns_equipment::property_change
