// ns_unit::util_ability_after_skill_sub: the moment a skill object has laid its sub effect on a
// target and the skill's user may add an ability's effect. No ability of the game acts there.
// Stateless, shared.
#pragma once

namespace ns_unit {

class unit;

class util_ability_after_skill_sub {
 public:
  static constexpr const char* TAG = "ns_unit.util_ability_after_skill_sub";

  static util_ability_after_skill_sub& instance();

  // True when both units exist and the source holds abilities; nothing happens.
  bool use_ability(unit* in_from, unit* in_to) const;

 private:
  util_ability_after_skill_sub() = default;
};

}  // namespace ns_unit
