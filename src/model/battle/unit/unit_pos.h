// ns_unit::unit_pos: one of the unit records that carry no field; its only operation is its
// constructor and nothing in the battle makes one.
#pragma once

namespace ns_unit {

class unit_pos {
 public:
  unit_pos() = default;
};

}  // namespace ns_unit
