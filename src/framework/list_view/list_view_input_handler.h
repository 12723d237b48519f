// ListView::ListViewInputHandler: input of a list view on the same object. Each frame while the
// list scrolls at all it handles the pointer; a wheel turn over the list scrolls it by steps.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec2.h"
#include "src/framework/list_view/list_view_controller_base.h"

namespace ListView {

class ListViewInputHandler : public engine::component {
 public:
  static constexpr const char* TAG = "ListView.ListViewInputHandler";

  ListViewControllerBase* list() const { return list_.get(); }
  // The list's is_scroll_enable; false without a list.
  bool is_enable() const { return list_ && list_->is_scroll_enable(); }

  virtual void HandleInput() = 0;
  virtual bool compute_raycast(engine::vec2& out_screen_pos) = 0;

 protected:
  ListViewInputHandler() = default;
  void awake() override;
  void update() override;

  engine::ref<ListViewControllerBase> list_;
};

}  // namespace ListView
