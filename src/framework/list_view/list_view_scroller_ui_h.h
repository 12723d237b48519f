// ListView::ListViewScrollerUI_H: the drag of a horizontal list: the offset follows the pointer's x.
#pragma once

#include "src/framework/list_view/list_view_scroller_ui.h"

namespace ListView {

class ListViewScrollerUI_H : public ListViewScrollerUI {
 public:
  static constexpr const char* TAG = "ListView.ListViewScrollerUI_H";
};

}  // namespace ListView
