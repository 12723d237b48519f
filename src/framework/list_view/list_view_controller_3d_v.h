// ListView::ListViewController3D_V<DataType, ItemType>: the 3D list form that places nothing.
#pragma once

#include "src/framework/list_view/list_view_controller_3d.h"

namespace ListView {

template <class DataType, class ItemType>
class ListViewController3D_V : public ListViewController3D<DataType, ItemType> {
 public:
  static constexpr const char* TAG = "ListView.ListViewController3D_V";

  void ComputeConditions() override {}

 protected:
  ListViewController3D_V() = default;
  void Positioning(ItemType* in_item, int in_offset) override {
    (void)in_item;
    (void)in_offset;
  }
};

}  // namespace ListView
