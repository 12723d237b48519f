// ListView::ListViewControllerUI_VH<DataType, ItemType>: a grid scrolling horizontally; cells fill each column top to
// bottom.
#pragma once

#include "src/framework/list_view/list_view_controller_ui_scrolled.h"
#include "src/framework/list_view/list_view_scroller_ui_h.h"

namespace ListView {

template <class DataType, class ItemType>
class ListViewControllerUI_VH
    : public ListViewControllerUI_Scrolled<DataType, ItemType, ListViewScrollerUI_H, 0, true> {
 public:
  static constexpr const char* TAG = "ListView.ListViewControllerUI_VH";

 protected:
  ListViewControllerUI_VH() = default;
};

}  // namespace ListView
