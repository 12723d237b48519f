// ListView::ListViewControllerUI_V<DataType, ItemType>: a vertical list; row 0 at the top, later rows below it.
#pragma once

#include "src/framework/list_view/list_view_controller_ui_scrolled.h"
#include "src/framework/list_view/list_view_scroller_ui_v.h"

namespace ListView {

template <class DataType, class ItemType>
class ListViewControllerUI_V
    : public ListViewControllerUI_Scrolled<DataType, ItemType, ListViewScrollerUI_V, 1, false> {
 public:
  static constexpr const char* TAG = "ListView.ListViewControllerUI_V";

 protected:
  ListViewControllerUI_V() = default;
};

}  // namespace ListView
