#include "src/framework/list_view/list_view_input_handler.h"

#include "engine/core/game_object.h"
#include "src/framework/core/util_input.h"

namespace ListView {

void ListViewInputHandler::awake() { list_ = game_obj().get_component<ListViewControllerBase>(); }

void ListViewInputHandler::update() {
  if (!is_enable()) return;
  HandleInput();
  // The wheel: 0 on phones, so it only acts where a mouse is.
  if (!is_enable()) return;
  const float wheel = util_input::instance().mouse_delta_y();
  engine::vec2 pos{};
  if (wheel != 0.0f && compute_raycast(pos)) list_->scroll_wheel(wheel);
}

}  // namespace ListView
