// ns_ability::ability_stat_default_data: an ability as a feature table row gives it: its numbers
// at the first level and how they grow per level. The level formula turns it into the numbers at
// a level; the table loaders drop a row's ability that fails check_exception. Owned by its row.
#pragma once

#include <memory>

#include "src/model/battle/rules/ability/ability_level_up_data.h"
#include "src/model/battle/rules/ability/ability_stat_data.h"

namespace ns_ability {

class ability_stat_default_data {
 public:
  static constexpr const char* TAG = "ability.ability_stat_default_data";
  using target_type_t = ns_skill::skill_enum::target_type;

  ability_stat_default_data(ability_enum::index in_index, float in_ratio, float in_probability, float in_cooltime,
                            float in_duration, target_type_t in_target_type,
                            ns_unit::stat_enum::index in_src_stat_index, ability_enum::levelup_type in_level_up_type,
                            float in_level_up_value)
      : ability_stat_data_(std::make_shared<ns_ability::ability_stat_data>(
            in_index, in_ratio, in_probability, in_cooltime, in_duration, in_target_type, in_src_stat_index)),
        level_up_data_(std::make_shared<ability_level_up_data>(in_level_up_type, in_level_up_value)) {}

  // True (invalid) when a part is missing, when a growth is named with a value of 0 or less, or
  // when the ability rules reject the numbers.
  bool check_exception() const;

  // The numbers at the first level; null when missing.
  const std::shared_ptr<ns_ability::ability_stat_data>& ability_stat_data() const { return ability_stat_data_; }
  const std::shared_ptr<ability_level_up_data>& level_up_data() const { return level_up_data_; }
  ability_enum::index index() const { return d() ? d()->index() : ability_enum::index::NONE; }
  float probability() const { return d() ? d()->probability() : -1.0f; }
  float ratio() const { return d() ? d()->ratio() : 0.0f; }
  float cooltime() const { return d() ? d()->cooltime() : 0.0f; }
  float duration() const { return d() ? d()->duration() : 0.0f; }
  target_type_t target_type() const { return d() ? d()->target_type() : target_type_t::NONE; }
  ability_enum::levelup_type level_up_type() const {
    return level_up_data_ ? level_up_data_->level_up_type() : ability_enum::levelup_type::NONE;
  }
  float level_up_value() const { return level_up_data_ ? level_up_data_->level_up_value() : 0.0f; }

 private:
  const ns_ability::ability_stat_data* d() const { return ability_stat_data_.get(); }

  std::shared_ptr<ns_ability::ability_stat_data> ability_stat_data_;
  std::shared_ptr<ability_level_up_data> level_up_data_;
};

}  // namespace ns_ability
