// ns_tween::tween_value_abstract: a count-up of a number through a float value tween, shown or
// handed on by the subclass. Whole-number starts above one million or below ten apart show the
// end value at once. The end value is shown first, so a restart never flashes an old number.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/tween/tweener.h"
#include "src/framework/core/disposable_interface.h"

namespace ns_tween {

class tween_value_abstract : public engine::component, public disposable_interface {
 public:
  bool start_tween(float in_from, float in_to);
  bool start_tween(float in_from, float in_to, float in_time);
  bool start_tween(std::int64_t in_from, std::int64_t in_to);
  bool start_tween(std::int64_t in_from, std::int64_t in_to, float in_time);
  bool start_tween_internal(float in_from, float in_to, float in_time);
  bool stop_tween();

  virtual void onUpdateValue(float in_value) = 0;
  virtual void onComplete() = 0;
  void dispose() override { stop_tween(); }

  engine::ease_type ease_type() const { return ease_type_; }
  void set_ease_type(engine::ease_type v) { ease_type_ = v; }
  float duration() const { return duration_; }
  void set_duration(float v) { duration_ = v; }
  bool use_comma() const { return use_comma_; }
  void set_use_comma(bool v) { use_comma_ = v; }
  bool is_float() const { return is_float_; }
  float complete_value() const { return complete_value_; }

 protected:
  tween_value_abstract() = default;
  void on_destroy() override { dispose(); }

  engine::ease_type ease_type_ = engine::ease_type::linear;
  float duration_ = 1.0f;
  bool use_comma_ = false;
  bool is_float_ = true;
  float complete_value_ = 0.0f;
};

}  // namespace ns_tween
