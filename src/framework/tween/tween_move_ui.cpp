/*
 * Tweens the rectangle from wherever it stands to the target, each value passing through onUpdate
 * into set_anchord_pos.
 */
#include "src/framework/tween/tween_move_ui.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweener.h"

namespace ns_tween {

engine::vec2 tween_move_ui::anchord_pos() const {
  return rect_transform_ ? rect_transform_->anchored_position() : engine::vec2{};
}

void tween_move_ui::set_anchord_pos(engine::vec2 in_pos) {
  if (rect_transform_) rect_transform_->set_anchored_position(in_pos);
}

bool tween_move_ui::start_tween(engine::vec2 in_pos_to, float in_time, std::function<void()> in_callback) {
  // Negated so that a NaN time also takes the immediate path.
  if (!(in_time > 0.0f)) {
    set_anchord_pos(in_pos_to);
    return true;
  }
  engine::tween_options o;
  o.time = in_time;
  o.on_complete = std::move(in_callback);
  // The lambda tests this ref on each value, so values that arrive after the component is gone are
  // dropped.
  engine::ref<tween_move_ui> self(this);
  engine::tweener::instance().value(game_obj(), anchord_pos(), in_pos_to, o, [self](engine::vec2 p) {
    if (self) self->onUpdate(p);
  });
  return true;
}

void tween_move_ui::onUpdate(engine::vec2 in_pos) { set_anchord_pos(in_pos); }

bool tween_move_ui::stop_tween() {
  // Selected by object and kind, not by a stored tween id.
  engine::tweener::instance().stop(game_obj(), engine::tween_kind::value);
  return true;
}

}  // namespace ns_tween
