// ns_skill::skill_effect_data: the effect one use of a skill delivers to its targets: the skill,
// its duration, ratio and probability, the buff a non-attack effect lays with its damage-over-time
// source, a fixed damage (dealt directly when above zero), whether it knocks back, the user's
// attack and critical multiplier, whether it can be dodged, its radius and its element. Made by
// the skill rules for each use; skill objects and the hit and buff rules read it. Each copy owns
// its own numbers.
#pragma once

#include <memory>

#include "src/model/battle/objects/buff/buff_enum.h"
#include "src/model/battle/objects/skill_enum.h"
#include "src/model/battle/rules/property_enum.h"
#include "src/model/battle/unit/hurt_dps_data.h"
#include "src/framework/core/infinity_number.h"

namespace ns_skill {

class skill_effect_data {
 public:
  static constexpr const char* TAG = "ns_skill.skill_effect_data";
  using number = lib_infinity_number::infinity_number;

  skill_effect_data() = default;
  skill_effect_data(skill_enum::index in_skill_index, float in_duration, float in_ratio, float in_probability,
                    ns_buff::buff_enum::index in_buff_index, std::shared_ptr<ns_unit::hurt_dps_data> in_dps_data,
                    std::shared_ptr<number> in_damage, bool in_is_enable_knock_back, std::shared_ptr<number> in_attack,
                    float in_critical_ratio, bool in_is_enable_dodge, float in_range_circle,
                    ns_property::property_enum::index in_property);

  // This effect becomes a copy of the source, with its own damage-over-time record and numbers
  // (a missing number becomes zero); false for none.
  bool clone(const skill_effect_data* in_source);
  // A new copy of the source's damage-over-time record; null when it has none.
  static std::shared_ptr<ns_unit::hurt_dps_data> clone_dps_data(const skill_effect_data* in_source);

  skill_enum::index skill_index() const { return skill_index_; }
  void set_skill_index(skill_enum::index in_value) { skill_index_ = in_value; }
  // Seconds.
  float duration() const { return duration_; }
  void set_duration(float in_value) { duration_ = in_value; }
  float ratio() const { return ratio_; }
  void set_ratio(float in_value) { ratio_ = in_value; }
  float probability() const { return probability_; }
  void set_probability(float in_value) { probability_ = in_value; }
  float range_circle() const { return range_circle_; }
  void set_range_circle(float in_value) { range_circle_ = in_value; }
  bool is_enable_knock_back() const { return is_enable_knock_back_; }
  void set_is_enable_knock_back(bool in_value) { is_enable_knock_back_ = in_value; }
  ns_buff::buff_enum::index buff_index() const { return buff_index_; }
  const std::shared_ptr<ns_unit::hurt_dps_data>& dps_data() const { return dps_data_; }
  const std::shared_ptr<number>& damage() const { return damage_; }
  const std::shared_ptr<number>& attack() const { return attack_; }
  float critical_ratio() const { return critical_ratio_; }
  bool is_enable_dodge() const { return is_enable_dodge_; }
  ns_property::property_enum::index property() const { return property_; }

 private:
  skill_enum::index skill_index_ = skill_enum::index::NONE;
  float duration_ = 0.0f;
  float ratio_ = 0.0f;
  float probability_ = 0.0f;
  ns_buff::buff_enum::index buff_index_ = ns_buff::buff_enum::index::NONE;
  std::shared_ptr<ns_unit::hurt_dps_data> dps_data_;
  std::shared_ptr<number> damage_;
  bool is_enable_knock_back_ = true;
  std::shared_ptr<number> attack_;
  float critical_ratio_ = 0.0f;
  bool is_enable_dodge_ = true;
  float range_circle_ = -1.0f;
  ns_property::property_enum::index property_ = ns_property::property_enum::index::NONE;
};

}  // namespace ns_skill
