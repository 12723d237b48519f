// ListView::ListViewMouseScroller_H: a horizontal list that takes no pointer input.
#pragma once

#include "src/framework/list_view/list_view_scroller.h"

namespace ListView {

class ListViewMouseScroller_H : public ListViewScroller {
 public:
  static constexpr const char* TAG = "ListView.ListViewMouseScroller_H";

  void HandleInput() override {}
  bool compute_raycast(engine::vec2& out_screen_pos) override {
    (void)out_screen_pos;
    return false;
  }
};

}  // namespace ListView
