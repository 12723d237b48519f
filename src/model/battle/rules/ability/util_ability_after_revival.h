// ns_unit::util_ability_after_revival: the moment a revived unit offers its abilities (a spell of
// invincibility). No ability of the game acts there. Stateless, shared.
#pragma once

namespace ns_unit {

class unit;

class util_ability_after_revival {
 public:
  static constexpr const char* TAG = "ns_unit.util_ability_after_revival";

  static util_ability_after_revival& instance();

  // True when the unit exists and holds abilities; nothing happens.
  bool use_ability(unit* in_unit, float in_invincible_time) const;
  // Nothing happens: false.
  bool use_invincible(unit* in_unit, float in_invincible_time) const {
    (void)in_unit, (void)in_invincible_time;
    return false;
  }

 private:
  util_ability_after_revival() = default;
};

}  // namespace ns_unit
