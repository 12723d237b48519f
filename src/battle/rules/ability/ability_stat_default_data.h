// ns_ability::ability_stat_default_data: a table row's ability: its numbers at level 1 and how they
// grow per level (which number, by how much). A plain value owned by its row; the table loaders
// drop a row's ability that fails check_exception.
#pragma once

#include "src/battle/rules/ability/ability_stat_data.h"

namespace ns_ability {

class ability_stat_default_data {
 public:
  static constexpr int LEVELUP_TYPE_NONE = -1;
  using target_type_t = ns_skill::skill_enum::target_type;

  ability_stat_default_data() = default;
  ability_stat_default_data(const ns_ability::ability_stat_data& in_data, int in_levelup_type, float in_levelup_value)
      : data_(in_data), levelup_type_(in_levelup_type), levelup_value_(in_levelup_value) {}
  ability_stat_default_data(ability_enum::index in_index, float in_ratio, float in_probability, float in_cooltime,
                            float in_duration, target_type_t in_target_type,
                            ns_unit::stat_enum::index in_src_stat_index, ability_enum::levelup_type in_level_up_type,
                            float in_level_up_value)
      : data_{in_index, in_ratio, in_probability, in_cooltime, in_duration, in_target_type, in_src_stat_index},
        levelup_type_(static_cast<int>(in_level_up_type)),
        levelup_value_(in_level_up_value) {}

  // True (invalid) for no ability, or a growth named with a value of 0 or less. The consistency
  // test of the numbers themselves comes with the ability rules.
  bool check_exception() const {
    if (data_.index == ability_enum::index::NONE) return true;
    return levelup_type_ != LEVELUP_TYPE_NONE && !(levelup_value_ > 0.0f);
  }

  // The numbers at level 1.
  const ns_ability::ability_stat_data& ability_stat_data() const { return data_; }
  int levelup_type() const { return levelup_type_; }
  float levelup_value() const { return levelup_value_; }
  ability_enum::index index() const { return data_.index; }
  float ratio() const { return data_.ratio; }
  float probability() const { return data_.probability; }
  float cooltime() const { return data_.cooltime; }
  float duration() const { return data_.duration; }
  target_type_t target_type() const { return data_.target_type; }
  ability_enum::levelup_type level_up_type() const { return static_cast<ability_enum::levelup_type>(levelup_type_); }
  float level_up_value() const { return levelup_value_; }

 private:
  ns_ability::ability_stat_data data_;
  int levelup_type_ = LEVELUP_TYPE_NONE;
  float levelup_value_ = -1.0f;
};

}  // namespace ns_ability
