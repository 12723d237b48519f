// ListView::ListViewItemInspectorData: the base of every game list's row data.
#pragma once

#include "src/framework/list_view/list_view_item_data.h"

namespace ListView {

class ListViewItemInspectorData : public ListViewItemData {
 public:
  static constexpr const char* TAG = "ListView.ListViewItemInspectorData";
};

}  // namespace ListView
