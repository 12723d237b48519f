// ns_unit::find_target_from_data: the unit that searches for a target and its horizontal span
// and row. The searcher is a weak handle (null once destroyed).
#pragma once

#include "engine/core/ref.h"
#include "src/model/battle/unit/unit.h"

namespace ns_unit {

class find_target_from_data {
 public:
  unit* target() const { return target_.get(); }
  void set_target(unit* in_value) { target_ = in_value; }
  float left() const { return left_; }
  void set_left(float in_value) { left_ = in_value; }
  float right() const { return right_; }
  void set_right(float in_value) { right_ = in_value; }
  float y() const { return y_; }
  void set_y(float in_value) { y_ = in_value; }

 private:
  engine::ref<unit> target_;
  float left_ = 0.0f;
  float right_ = 0.0f;
  float y_ = 0.0f;
};

}  // namespace ns_unit
