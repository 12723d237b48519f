// ns_unit::util_ability_before_dead: the step a dying unit offers its abilities before its death
// goes on (a revival that would cancel it). No ability of the game acts there, so the step
// changes nothing and the death always proceeds. Stateless, shared.
#pragma once

namespace ns_unit {

class unit;

class util_ability_before_dead {
 public:
  static constexpr const char* TAG = "ns_unit.util_ability_before_dead";

  static util_ability_before_dead& instance();

  // Whether an ability acted; false: nothing cancels a death.
  bool use_ability(unit* in_unit) const;
  // No ability of the game revives at once or blows up on death: false.
  bool use_revival_direct(unit* in_unit) const {
    (void)in_unit;
    return false;
  }
  bool use_self_destruct_drum(unit* in_unit) const {
    (void)in_unit;
    return false;
  }

 private:
  util_ability_before_dead() = default;
};

}  // namespace ns_unit
