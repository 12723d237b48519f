// ListView::ListViewControllerUI_Scrolled<DataType, ItemType, ScrollerType, Axis, Grid>: what the
// four UI list shapes have in common: the drag input of their scroll direction, added at init, and
// the scroll axis (0 x, 1 y) with the grid flag that calc_condition reads. Each shape keeps its own
// data offset and row placement.
#pragma once

#include "src/app/list_view/list_view_controller_ui.h"

namespace ListView {

template <class DataType, class ItemType, class ScrollerType, int Axis, bool Grid>
class ListViewControllerUI_Scrolled : public ListViewControllerUI<DataType, ItemType> {
  using base = ListViewControllerUI<DataType, ItemType>;

 public:
  bool Init() override {
    if (!base::Init()) return false;
    return add_scroll();
  }
  // Adds the drag input unless the object has one; false when it had.
  bool add_scroll() {
    if (this->game_obj().template get_component<ScrollerType>()) return false;
    this->game_obj().template add_component<ScrollerType>();
    return true;
  }

 protected:
  ListViewControllerUI_Scrolled() = default;

  int scroll_axis() const override { return Axis; }
  bool is_grid() const override { return Grid; }
};

}  // namespace ListView
