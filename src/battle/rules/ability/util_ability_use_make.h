// ns_unit::util_ability_use_make: the part of the ability actions that would make units (summons
// by ability). No ability of the game makes a unit, so every use answers false. Owned by
// util_ability_use.
#pragma once

namespace ns_unit {

class util_ability_use_make {
 public:
  static constexpr const char* TAG = "ns_unit.util_ability_use_make";

  // Nothing is made: false.
  bool use_make() const { return false; }
};

}  // namespace ns_unit
