// ListView::ListViewControllerUI_HV<DataType, ItemType>: a grid scrolling vertically; cells fill each line left to
// right.
#pragma once

#include "src/app/list_view/list_view_controller_ui_scrolled.h"
#include "src/app/list_view/list_view_scroller_ui_v.h"

namespace ListView {

// Arranges cells in lines of num_items_sub_ and scrolls them along y. The data offset moves by
// whole lines, while Positioning splits a cell's offset into a column and a line using the same
// line length.
template <class DataType, class ItemType>
class ListViewControllerUI_HV
    : public ListViewControllerUI_Scrolled<DataType, ItemType, ListViewScrollerUI_V, 1, true> {
  using base = ListViewControllerUI_Scrolled<DataType, ItemType, ListViewScrollerUI_V, 1, true>;

 public:
  static constexpr const char* TAG = "ListView.ListViewControllerUI_HV";

 protected:
  ListViewControllerUI_HV() = default;

  // The quotient is cut to whole lines before it is multiplied, so the result is a multiple of n:
  // 2.7 lines with n = 4 give 8, not 10.
  void calc_data_offset() override {
    const int n = this->num_items_sub_;
    this->calc_data_offset_internal(n * static_cast<int>((this->scrollOffset - this->start_pos.x) / this->item_size_.y),
                                    -n);
  }

  void Positioning(ItemType* in_item, int in_offset) override {
    engine::ui::rect_transform* rt = base::rect_of(in_item);
    if (!rt) return;
    const float s = this->scrollOffset;
    const engine::vec3 size = this->item_size_;
    const engine::vec3 start = this->start_pos;
    const int n = this->num_items_sub_;
    // Guards the remainder and division below against a zero line length.
    if (n < 1) return;
    rt->set_anchored_position({start.x + size.x * static_cast<float>(in_offset % n),
                               start.y - (s + size.y * static_cast<float>(in_offset / n))});
  }
};

}  // namespace ListView
