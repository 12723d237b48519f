/*
 * Finds the world position of an anchored destination by placing the rectangle there and reading
 * the result.
 */
#include "src/framework/tween/tween_move.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace ns_tween {

engine::vec3 tween_move::get_dest_pos() {
  auto* rt = game_obj().get_component<engine::ui::rect_transform>();
  if (!rt) return pos_;
  const engine::vec3 saved = transform().position();
  rt->set_anchored_position(engine::vec2{pos_.x, pos_.y});
  const engine::vec3 dest = transform().position();
  // Without this the tween would begin at its own destination.
  transform().set_position(saved);
  return dest;
}

}  // namespace ns_tween
