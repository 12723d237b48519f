// ListView::ListViewController3D<DataType, ItemType>: a list of world objects; every row measures
// one unit. The game places none of its lists this way yet.
#pragma once

#include "src/framework/list_view/list_view_controller.h"

namespace ListView {

template <class DataType, class ItemType>
class ListViewController3D : public ListViewController<DataType, ItemType> {
 public:
  static constexpr const char* TAG = "ListView.ListViewController3D";

  float range = 1.0f;

  engine::vec3 GetObjectSize(engine::game_object* in_template) override {
    (void)in_template;
    return {1.0f, 1.0f, 1.0f};
  }

 protected:
  ListViewController3D() = default;
};

}  // namespace ListView
