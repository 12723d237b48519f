// ns_unit::unit_skill_special: a marker class of the special skill slots; it holds nothing.
#pragma once

namespace ns_unit {

class unit_skill_special {
 public:
  static constexpr const char* TAG = "ns_unit.unit_skill_special";
};

}  // namespace ns_unit
