// ns_unit::bridge_data: one of the unit records that carry no field; its only operation is its
// constructor and nothing in the battle makes one.
#pragma once

namespace ns_unit {

class bridge_data {
 public:
  bridge_data() = default;
};

}  // namespace ns_unit
