// ListView::ListViewControllerUI_VH<DataType, ItemType>: a grid scrolling horizontally; cells fill each column top to
// bottom.
#pragma once

#include "src/app/list_view/list_view_controller_ui_scrolled.h"
#include "src/app/list_view/list_view_scroller_ui_h.h"

namespace ListView {

// Arranges cells in columns of num_items_sub_ and scrolls them along x. The data offset advances
// by whole columns, and Positioning uses the same column length to split a cell's offset into a
// column and a place within it.
template <class DataType, class ItemType>
class ListViewControllerUI_VH
    : public ListViewControllerUI_Scrolled<DataType, ItemType, ListViewScrollerUI_H, 0, true> {
  using base = ListViewControllerUI_Scrolled<DataType, ItemType, ListViewScrollerUI_H, 0, true>;

 public:
  static constexpr const char* TAG = "ListView.ListViewControllerUI_VH";

 protected:
  ListViewControllerUI_VH() = default;

  // Cutting to whole columns comes before the multiplication, so a partly scrolled column adds
  // nothing: 1.9 columns with n = 3 give 3, not 5.
  void calc_data_offset() override {
    const int n = this->num_items_sub_;
    this->calc_data_offset_internal(n * static_cast<int>((this->scrollOffset - this->start_pos.y) / this->item_size_.x),
                                    -n);
  }

  // With n = 3, offset 7 is column 2, place 1: two widths right and one height down. Scroll shifts
  // x only.
  void Positioning(ItemType* in_item, int in_offset) override {
    engine::ui::rect_transform* rt = base::rect_of(in_item);
    if (!rt) return;
    const float s = this->scrollOffset;
    const engine::vec3 size = this->item_size_;
    const engine::vec3 start = this->start_pos;
    const int n = this->num_items_sub_;
    // A column length below 1 leaves the item where it was, since the division needs a positive n.
    if (n < 1) return;
    rt->set_anchored_position({start.x + s + size.x * static_cast<float>(in_offset / n),
                               start.y - size.y * static_cast<float>(in_offset % n)});
  }
};

}  // namespace ListView
