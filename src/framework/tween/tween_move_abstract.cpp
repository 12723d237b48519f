/*
 * Allows one move at a time, guarded by is_playing_, and passes the tween's completion to
 * onArrived.
 */
#include "src/framework/tween/tween_move_abstract.h"

#include "engine/core/game_object.h"

namespace ns_tween {

bool tween_move_abstract::start_tween_internal(engine::loop_type in_loop_type, engine::vec3 in_pos) {
  if (is_playing_) return false;
  // Set before move_to, so code running inside that call already sees the move as playing.
  is_playing_ = true;
  engine::tween_options o;
  o.time = duration_;
  o.ease = ease_type_;
  o.loop = in_loop_type;
  // The callback holds a checked reference because the tween may finish after the component is
  // gone.
  engine::ref<tween_move_abstract> self(this);
  o.on_complete = [self]() {
    if (self) self->onArrived();
  };
  engine::tweener::instance().move_to(game_obj(), in_pos, o);
  return true;
}

bool tween_move_abstract::stop_tween() {
  if (!is_playing_) return false;
  is_playing_ = false;
  engine::tweener::instance().stop(game_obj());
  return true;
}

void tween_move_abstract::dispose() {
  ComponentCustomCallback::dispose();
  if (is_playing_) stop_tween();
}

}  // namespace ns_tween
