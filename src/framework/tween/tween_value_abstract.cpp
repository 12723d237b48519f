/*
 * Funnels the float and whole-number starts into start_tween_internal, which drives one float
 * tween. The overloads first store complete_value_ and is_float_, since onComplete and the
 * subclass's output read them.
 */
#include "src/framework/tween/tween_value_abstract.h"

#include <cmath>

#include "engine/core/game_object.h"

namespace ns_tween {

bool tween_value_abstract::start_tween(float in_from, float in_to) { return start_tween(in_from, in_to, duration_); }

bool tween_value_abstract::start_tween(float in_from, float in_to, float in_time) {
  if (!(in_time > 0.0f)) return false;
  complete_value_ = in_to;
  is_float_ = true;
  return start_tween_internal(in_from, in_to, in_time);
}

bool tween_value_abstract::start_tween(std::int64_t in_from, std::int64_t in_to) {
  return start_tween(in_from, in_to, duration_);
}

bool tween_value_abstract::start_tween(std::int64_t in_from, std::int64_t in_to, float in_time) {
  is_float_ = false;
  complete_value_ = static_cast<float>(in_to);
  const float diff_f = std::fabs(static_cast<float>(in_to) - static_cast<float>(in_from));
  // The limit looks at the end value only. From 5 to 14 the difference is 9 and the end shows at
  // once; from 5 to 15 it is 10 and the count runs.
  if (in_to > 1000000 || !(in_time > 0.0f) || std::isinf(diff_f) || std::trunc(diff_f) < 10.0f) {
    onComplete();
    return true;
  }
  return start_tween_internal(static_cast<float>(in_from), static_cast<float>(in_to), in_time);
}

bool tween_value_abstract::start_tween_internal(float in_from, float in_to, float in_time) {
  if (!(in_time > 0.0f)) return false;
  // Runs here and again when the tween finishes, so an override must bear repeated calls.
  onComplete();
  // The earlier count has to end first, or both would keep reporting values.
  engine::tweener::instance().stop(game_obj());
  engine::tween_options o;
  o.time = in_time;
  o.ease = ease_type_;
  engine::ref<tween_value_abstract> self(this);
  o.on_complete = [self]() {
    if (self) self->onComplete();
  };
  engine::tweener::instance().value(game_obj(), in_from, in_to, o, [self](float v) {
    if (self) self->onUpdateValue(v);
  });
  return true;
}

bool tween_value_abstract::stop_tween() {
  engine::tweener::instance().stop(game_obj());
  return true;
}

}  // namespace ns_tween
