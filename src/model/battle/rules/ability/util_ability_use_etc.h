// ns_unit::util_ability_use_etc: the part of the ability actions for the abilities of no other
// part; none of the game's abilities needs it, so it has no operations.
#pragma once

namespace ns_unit {

class util_ability_use_etc {
 public:
  static constexpr const char* TAG = "ns_unit.util_ability_use_etc";
};

}  // namespace ns_unit
