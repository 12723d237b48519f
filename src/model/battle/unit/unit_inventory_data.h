// ns_unit::unit_inventory_data: one of the unit records that carry no field; its only operation is its
// constructor and nothing in the battle makes one.
#pragma once

namespace ns_unit {

class unit_inventory_data {
 public:
  unit_inventory_data() = default;
};

}  // namespace ns_unit
