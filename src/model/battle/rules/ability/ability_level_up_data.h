// ns_ability::ability_level_up_data: how an ability's numbers grow per level: which number and by
// how much per level. A plain value; unset: no growth (-1) and 0.
#pragma once

#include "src/model/battle/rules/ability_enum.h"

namespace ns_ability {

class ability_level_up_data {
 public:
  ability_level_up_data() = default;
  ability_level_up_data(ability_enum::levelup_type in_level_up_type, float in_level_up_value)
      : level_up_type_(in_level_up_type), level_up_value_(in_level_up_value) {}

  ability_enum::levelup_type level_up_type() const { return level_up_type_; }
  float level_up_value() const { return level_up_value_; }

 private:
  ability_enum::levelup_type level_up_type_ = ability_enum::levelup_type::NONE;
  float level_up_value_ = 0.0f;
};

}  // namespace ns_ability
