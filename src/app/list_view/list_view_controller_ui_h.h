// ListView::ListViewControllerUI_H<DataType, ItemType>: a horizontal list; row 0 at the left, later rows to its right.
#pragma once

#include "src/app/list_view/list_view_controller_ui_scrolled.h"
#include "src/app/list_view/list_view_scroller_ui_h.h"

namespace ListView {

// Places the rows of a single-line list from left to right and turns the scroll distance into a
// data offset. Both methods work from the same scrollOffset, start_pos and item_size_, so a change
// to one formula usually needs the matching change in the other.
template <class DataType, class ItemType>
class ListViewControllerUI_H
    : public ListViewControllerUI_Scrolled<DataType, ItemType, ListViewScrollerUI_H, 0, false> {
  using base = ListViewControllerUI_Scrolled<DataType, ItemType, ListViewScrollerUI_H, 0, false>;

 public:
  static constexpr const char* TAG = "ListView.ListViewControllerUI_H";

 protected:
  ListViewControllerUI_H() = default;

  // The cast cuts toward zero: start 0, width 100 and scroll -250 give -2, not -3. The width must
  // not be zero.
  void calc_data_offset() override {
    this->calc_data_offset_internal(static_cast<int>((this->scrollOffset - this->start_pos.x) / this->item_size_.x),
                                    -1);
  }

  // With start 0, scroll -250 and width 100, offset 3 lands at x = 50.
  void Positioning(ItemType* in_item, int in_offset) override {
    engine::ui::rect_transform* rt = base::rect_of(in_item);
    if (!rt) return;
    const float s = this->scrollOffset;
    const engine::vec3 size = this->item_size_;
    const engine::vec3 start = this->start_pos;
    rt->set_anchored_position({start.x + s + size.x * static_cast<float>(in_offset), start.y});
  }
};

}  // namespace ListView
