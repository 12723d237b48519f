// ns_trophy::manage::collection::list: the grid of every collection of the table, in table order.
#pragma once

#include "src/framework/list_view/list_view_controller_ui_hv.h"
#include "src/features/trophy/ui/manage/collection/item.h"
#include "src/features/trophy/ui/manage/collection/item_data.h"

namespace ns_trophy::manage::collection {

class list : public ListView::ListViewControllerUI_HV<item_data, item> {
 public:
  static constexpr const char* TAG = "ns_trophy.manage.collection.list";

  // Recycles every cell, then one per row; false before the list is set up or for an empty table.
  bool make_items();
};

}  // namespace ns_trophy::manage::collection
