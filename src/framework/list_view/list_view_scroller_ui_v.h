// ListView::ListViewScrollerUI_V: the drag of a vertical list: pushing the pointer up moves the
// list towards its end.
#pragma once

#include <cmath>

#include "src/framework/list_view/list_view_scroller_ui.h"

namespace ListView {

class ListViewScrollerUI_V : public ListViewScrollerUI {
 public:
  static constexpr const char* TAG = "ListView.ListViewScrollerUI_V";

  void Scroll(engine::vec3 in_pos) override {
    if (!list_ || !check_drag(std::fabs(in_pos.y - start_pos_.y))) return;
    list_->scrollOffset = start_pos_.y - in_pos.y + start_offset_;
  }
};

}  // namespace ListView
