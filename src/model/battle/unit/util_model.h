// ns_unit::util_model: the unit model utilities' home; it has no operations yet.
#pragma once

namespace ns_unit {

class util_model {
 public:
  static constexpr const char* TAG = "ns_unit.util_model";
};

}  // namespace ns_unit
