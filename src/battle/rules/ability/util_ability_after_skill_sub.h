// ns_unit::util_ability_after_skill_sub: the moment a skill's buff has reached a target, where
// the user's abilities could answer. No ability of the game acts there: the step only says
// whether the user could have answered. Stateless, shared.
#pragma once

namespace ns_unit {

class unit;

class util_ability_after_skill_sub {
 public:
  static constexpr const char* TAG = "ns_unit.util_ability_after_skill_sub";

  static util_ability_after_skill_sub& instance();

  // True when both units exist and the user holds abilities; nothing happens.
  bool use_ability(unit* in_from, unit* in_to) const;

 private:
  util_ability_after_skill_sub() = default;
};

}  // namespace ns_unit
