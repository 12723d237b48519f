// ns_skill::skill_stat_data: a skill's numbers: the skill, its ratio, probability, cooldown,
// duration, effect radius and target kind. A plain value record; unset numbers read 0, unset
// index and target kind -1.
#pragma once

#include "src/battle/objects/skill_enum.h"

namespace ns_skill {

class skill_stat_data {
 public:
  skill_enum::index index() const { return index_; }
  void set_index(skill_enum::index in_value) { index_ = in_value; }
  float ratio() const { return ratio_; }
  void set_ratio(float in_value) { ratio_ = in_value; }
  float probability() const { return probability_; }
  void set_probability(float in_value) { probability_ = in_value; }
  float cooltime() const { return cooltime_; }
  void set_cooltime(float in_value) { cooltime_ = in_value; }
  float duration() const { return duration_; }
  void set_duration(float in_value) { duration_ = in_value; }
  float range_circle() const { return range_circle_; }
  void set_range_circle(float in_value) { range_circle_ = in_value; }
  skill_enum::target_type target_type() const { return target_type_; }
  void set_target_type(skill_enum::target_type in_value) { target_type_ = in_value; }

 private:
  skill_enum::index index_ = skill_enum::index::NONE;
  float ratio_ = 0.0f;
  float probability_ = 0.0f;
  float cooltime_ = 0.0f;
  float duration_ = 0.0f;
  float range_circle_ = 0.0f;
  skill_enum::target_type target_type_ = skill_enum::target_type::NONE;
};

}  // namespace ns_skill
