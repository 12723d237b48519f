// ns_tween::tween_move_abstract: base of the moves to a world position through the tween
// library; playing until the move arrives (onArrived) or is stopped.
#pragma once

#include "engine/core/vec3.h"
#include "engine/tween/tweener.h"
#include "src/framework/core/component_custom_callback.h"

namespace ns_tween {

class tween_move_abstract : public ns_custom::callback::ComponentCustomCallback {
 public:
  // False while playing.
  bool start_tween_internal(engine::loop_type in_loop_type, engine::vec3 in_pos);
  void onArrived() { is_playing_ = false; }
  bool stop_tween();
  void dispose() override;

  engine::ease_type ease_type() const { return ease_type_; }
  void set_ease_type(engine::ease_type v) { ease_type_ = v; }
  float duration() const { return duration_; }
  void set_duration(float v) { duration_ = v; }
  bool is_playing() const { return is_playing_; }

 protected:
  tween_move_abstract() = default;

  engine::ease_type ease_type_ = engine::ease_type::linear;
  float duration_ = 1.0f;
  bool is_playing_ = false;
};

}  // namespace ns_tween
