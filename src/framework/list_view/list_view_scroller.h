// ListView::ListViewScroller: turns a press over the list into a drag of its scroll offset. The
// drag begins after 10 screen units of travel along the axis; while any list is dragged the
// shared is_scrolling flag is up (hold buttons let go meanwhile).
#pragma once

#include "engine/core/vec3.h"
#include "src/framework/list_view/list_view_input_handler.h"
#include "src/framework/core/mouse_state.h"

namespace ListView {

class ListViewScroller : public ListViewInputHandler {
 public:
  static constexpr const char* TAG = "ListView.ListViewScroller";
  static constexpr float drag_start_distance = 10.0f;

  static bool is_scrolling() { return is_scrolling_; }

  virtual void StartScrolling(engine::vec3 in_pos);
  // Follows the pointer along x (the horizontal lists).
  virtual void Scroll(engine::vec3 in_pos);
  virtual void StopScrolling();

  // In DOWN a travel of 10 or more starts the drag; true while dragging.
  bool check_drag(float in_diff_pos);
  mouse_state::state state() const { return state_; }

 protected:
  ListViewScroller() = default;
  void on_destroy() override { is_scrolling_ = false; }

  static inline bool is_scrolling_ = false;
  mouse_state::state state_ = mouse_state::state::UP;
  engine::vec3 start_pos_{};
  float start_offset_ = 0.0f;
};

}  // namespace ListView
