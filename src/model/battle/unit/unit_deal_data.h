// ns_unit::unit_deal_data: one of the unit records that carry no field; its only operation is its
// constructor and nothing in the battle makes one.
#pragma once

namespace ns_unit {

class unit_deal_data {
 public:
  unit_deal_data() = default;
};

}  // namespace ns_unit
