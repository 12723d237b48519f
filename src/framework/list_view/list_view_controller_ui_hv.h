// ListView::ListViewControllerUI_HV<DataType, ItemType>: a grid scrolling vertically; cells fill each line left to
// right.
#pragma once

#include "src/framework/list_view/list_view_controller_ui_scrolled.h"
#include "src/framework/list_view/list_view_scroller_ui_v.h"

namespace ListView {

template <class DataType, class ItemType>
class ListViewControllerUI_HV
    : public ListViewControllerUI_Scrolled<DataType, ItemType, ListViewScrollerUI_V, 1, true> {
 public:
  static constexpr const char* TAG = "ListView.ListViewControllerUI_HV";

 protected:
  ListViewControllerUI_HV() = default;
};

}  // namespace ListView
