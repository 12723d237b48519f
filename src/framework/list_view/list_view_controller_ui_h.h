// ListView::ListViewControllerUI_H<DataType, ItemType>: a horizontal list; row 0 at the left, later rows to its right.
#pragma once

#include "src/framework/list_view/list_view_controller_ui_scrolled.h"
#include "src/framework/list_view/list_view_scroller_ui_h.h"

namespace ListView {

template <class DataType, class ItemType>
class ListViewControllerUI_H
    : public ListViewControllerUI_Scrolled<DataType, ItemType, ListViewScrollerUI_H, 0, false> {
 public:
  static constexpr const char* TAG = "ListView.ListViewControllerUI_H";

 protected:
  ListViewControllerUI_H() = default;
};

}  // namespace ListView
