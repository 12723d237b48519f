// ns_property::overview::list: the six rows of the element overview for one selected element:
// what it does attacking each element, or what each element does attacking it.
#pragma once

#include "engine/core/app.h"
#include "src/framework/list_view/list_view_controller_ui_v.h"
#include "src/model/battle/rules/property/ui/overview/item.h"
#include "src/model/battle/rules/property/ui/overview/item_data.h"
#include "src/services/game/sort_enum.h"

namespace ns_property::overview {

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr const char* TAG = "ns_property.overview.list";

  // Recycles every row, then adds one per element in element order: with DEFENSE the element
  // attacking the selected one, with any other sort type the selected one attacking it. False
  // before the list is set up.
  bool make_items(property_enum::index in_property, ns_sort::sort_enum::type in_sort_type);
};

}  // namespace ns_property::overview
