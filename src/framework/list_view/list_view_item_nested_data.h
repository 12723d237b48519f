// ListView::ListViewItemNestedData<ChildType>: row data that can fold out child rows.
#pragma once

#include <memory>
#include <vector>

#include "src/framework/list_view/list_view_item_data.h"

namespace ListView {

template <class ChildType>
class ListViewItemNestedData : public ListViewItemData {
 public:
  static constexpr const char* TAG = "ListView.ListViewItemNestedData";

  bool expanded = false;
  std::vector<std::shared_ptr<ChildType>> children;
};

}  // namespace ListView
