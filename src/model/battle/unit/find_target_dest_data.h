// ns_unit::find_target_dest_data: a candidate of a target search and its score. The candidate is
// a weak handle (null once destroyed).
#pragma once

#include "engine/core/ref.h"
#include "src/model/battle/unit/unit.h"

namespace ns_unit {

class find_target_dest_data {
 public:
  unit* target() const { return target_.get(); }
  void set_target(unit* in_value) { target_ = in_value; }
  int hp() const { return hp_; }
  void set_hp(int in_value) { hp_ = in_value; }
  float distance_score() const { return distance_score_; }
  void set_distance_score(float in_value) { distance_score_ = in_value; }

 private:
  engine::ref<unit> target_;
  int hp_ = -1;
  float distance_score_ = 0.0f;
};

}  // namespace ns_unit
