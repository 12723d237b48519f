// ns_trophy::manage::trophy::list: the grid of every trophy of the table, in the page's sort order.
#pragma once

#include "src/framework/list_view/list_view_controller_ui_hv.h"
#include "src/services/game/sort_enum.h"
#include "src/features/trophy/ui/manage/trophy/item.h"
#include "src/features/trophy/ui/manage/trophy/item_data.h"

namespace ns_trophy::manage::trophy {

class list : public ListView::ListViewControllerUI_HV<item_data, item> {
 public:
  static constexpr const char* TAG = "ns_trophy.manage.trophy.list";

  // Recycles every cell, then one per trophy row in that order; false before the list is set up
  // or for an empty table.
  bool make_items(ns_sort::sort_enum::type in_sort_type);
};

}  // namespace ns_trophy::manage::trophy
