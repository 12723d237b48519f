// ns_ability::ability_stat_default_data: a table row's ability: its numbers at level 1 and how they
// grow per level (which number, by how much). A plain value owned by its row.
#pragma once

#include "src/battle/rules/ability/ability_stat_data.h"

namespace ns_ability {

class ability_stat_default_data {
 public:
  static constexpr int LEVELUP_TYPE_NONE = -1;

  ability_stat_default_data() = default;
  ability_stat_default_data(const ns_ability::ability_stat_data& in_data, int in_levelup_type, float in_levelup_value)
      : data_(in_data), levelup_type_(in_levelup_type), levelup_value_(in_levelup_value) {}

  // The numbers at level 1.
  const ns_ability::ability_stat_data& ability_stat_data() const { return data_; }
  int levelup_type() const { return levelup_type_; }
  float levelup_value() const { return levelup_value_; }

 private:
  ns_ability::ability_stat_data data_;
  int levelup_type_ = LEVELUP_TYPE_NONE;
  float levelup_value_ = -1.0f;
};

}  // namespace ns_ability
