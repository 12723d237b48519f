// ListView::ListViewControllerUI_Scrolled<DataType, ItemType, ScrollerType, Axis, Grid>: what the
// four UI list shapes have in common: the drag input of their scroll direction, added at init, the
// scroll axis (0 x, 1 y) with the grid flag that calc_condition reads, the data offset and the row
// placement. Rows stand in lines along the scroll axis, one row a line for a list, num_items_sub_
// cells a line for a grid (filling the line left to right, or a column top to bottom). Along x the
// offset moves the lines right from start_pos.x; along y it moves them down from start_pos.y.
#pragma once

#include "src/framework/list_view/list_view_controller_ui.h"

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

  // Line 0 stands at start_pos.x + scrollOffset along x and at start_pos.y - scrollOffset along y
  // (see Positioning), so the start position counts with the offset's sign along x, against it
  // along y.
  void calc_data_offset() override {
    const int per_line = Grid ? this->num_items_sub_ : 1;
    const float from_start =
        Axis == 0 ? this->scrollOffset + this->start_pos.x : this->scrollOffset - this->start_pos.y;
    this->calc_data_offset_internal(per_line * static_cast<int>(from_start / base::axis_of(this->item_size_, Axis)),
                                    -per_line);
  }

  void Positioning(ItemType* in_item, int in_offset) override {
    engine::ui::rect_transform* rt = base::rect_of(in_item);
    if (!rt) return;
    const int per_line = Grid ? this->num_items_sub_ : 1;
    if (per_line < 1) return;
    const float s = this->scrollOffset;
    const engine::vec3 size = this->item_size_;
    const engine::vec3 start = this->start_pos;
    const float line = static_cast<float>(in_offset / per_line);
    if constexpr (Axis == 0) {
      const float x = start.x + s + size.x * line;
      if constexpr (Grid) {
        rt->set_anchored_position({x, start.y - size.y * static_cast<float>(in_offset % per_line)});
      } else {
        rt->set_anchored_position({x, start.y});
      }
    } else {
      const float y = start.y - (s + size.y * line);
      if constexpr (Grid) {
        rt->set_anchored_position({start.x + size.x * static_cast<float>(in_offset % per_line), y});
      } else {
        rt->set_anchored_position({start.x, y});
      }
    }
  }
};

}  // namespace ListView
