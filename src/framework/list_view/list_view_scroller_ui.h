// ListView::ListViewScrollerUI: the drag of a list in a UI canvas. A press counts only when the
// top-most UI under the pointer on the list's canvas is the scroll area (or its children above
// it) and no popup of a higher layer covers it; a press that began elsewhere never scrolls the
// list until the pointer is released.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "src/framework/list_view/list_view_scroller.h"

namespace ListView {

class ListViewScrollerUI : public ListViewScroller {
 public:
  static constexpr const char* TAG = "ListView.ListViewScrollerUI";

  engine::game_object* scroll_rect() const { return scroll_rect_.get(); }
  void set_scroll_rect(engine::game_object* in_obj) { scroll_rect_ = in_obj; }
  engine::ui::canvas* canvas() const { return canvas_.get(); }

  void HandleInput() override;
  bool compute_raycast(engine::vec2& out_screen_pos) override;

 protected:
  ListViewScrollerUI() = default;
  void start() override;

  engine::ref<engine::game_object> scroll_rect_;
  engine::ref<engine::ui::canvas> canvas_;
};

}  // namespace ListView
