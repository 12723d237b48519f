// ListView::ListViewControllerUI_V<DataType, ItemType>: a vertical list; row 0 at the top, later rows below it.
#pragma once

#include "src/app/list_view/list_view_controller_ui_scrolled.h"
#include "src/app/list_view/list_view_scroller_ui_v.h"

namespace ListView {

// Stacks the rows of a single-column list downward and derives the data offset from the distance
// scrolled along y. Later rows get smaller y values, so Positioning subtracts both the scroll and
// the row's distance from the start.
template <class DataType, class ItemType>
class ListViewControllerUI_V
    : public ListViewControllerUI_Scrolled<DataType, ItemType, ListViewScrollerUI_V, 1, false> {
  using base = ListViewControllerUI_Scrolled<DataType, ItemType, ListViewScrollerUI_V, 1, false>;

 public:
  static constexpr const char* TAG = "ListView.ListViewControllerUI_V";

 protected:
  ListViewControllerUI_V() = default;

  // Fractions are cut toward zero: start 0, height 80 and scroll -200 give -2. The height must not
  // be zero.
  void calc_data_offset() override {
    this->calc_data_offset_internal(static_cast<int>((this->scrollOffset - this->start_pos.y) / this->item_size_.y),
                                    -1);
  }

  // With start 0, scroll -200 and height 80, offset 3 lands at y = -(-200 + 240) = -40.
  void Positioning(ItemType* in_item, int in_offset) override {
    engine::ui::rect_transform* rt = base::rect_of(in_item);
    if (!rt) return;
    const float s = this->scrollOffset;
    const engine::vec3 size = this->item_size_;
    const engine::vec3 start = this->start_pos;
    rt->set_anchored_position({start.x, start.y - (s + size.y * static_cast<float>(in_offset))});
  }
};

}  // namespace ListView
