// ns_unit::unit_skill_info: one of the unit records that carry no field; its only operation is its
// constructor and nothing in the battle makes one.
#pragma once

namespace ns_unit {

class unit_skill_info {
 public:
  unit_skill_info() = default;
};

}  // namespace ns_unit
