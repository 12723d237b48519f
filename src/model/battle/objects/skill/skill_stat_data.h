// ns_skill::skill_stat_data: a skill's numbers: the skill, its ratio (strength), probability,
// cooldown and duration in seconds, effect radius and target kind. Hero skills, soldiers, units
// and the skill texts all carry one. A plain value record; unset numbers read 0, unset index and
// target kind -1.
#pragma once

#include "src/model/battle/objects/skill_enum.h"

namespace ns_skill {

class skill_stat_data {
 public:
  static constexpr const char* TAG = "ns_skill.skill_stat_data";

  skill_stat_data() = default;
  skill_stat_data(skill_enum::index in_index, float in_ratio, float in_probability, float in_cooltime,
                  float in_duration, float in_range_circle, skill_enum::target_type in_target_type)
      : index_(in_index),
        ratio_(in_ratio),
        probability_(in_probability),
        cooltime_(in_cooltime),
        duration_(in_duration),
        range_circle_(in_range_circle),
        target_type_(in_target_type) {}
  // A copy of the record; from none: index -1, probability -1, target kind -1, the rest 0.
  explicit skill_stat_data(const skill_stat_data* in_src) {
    if (in_src) {
      *this = *in_src;
    } else {
      probability_ = -1.0f;
    }
  }

  skill_enum::index index() const { return index_; }
  void set_index(skill_enum::index in_value) { index_ = in_value; }
  float ratio() const { return ratio_; }
  void set_ratio(float in_value) { ratio_ = in_value; }
  // 0 to 1.
  float probability() const { return probability_; }
  void set_probability(float in_value) { probability_ = in_value; }
  float cooltime() const { return cooltime_; }
  void set_cooltime(float in_value) { cooltime_ = in_value; }
  float duration() const { return duration_; }
  void set_duration(float in_value) { duration_ = in_value; }
  // World units; 0 for none.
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
