// ns_unit::unit_index_data: a unit kind and table row. A plain value.
#pragma once

#include "src/model/battle/unit/unit_enum.h"

namespace ns_unit {

class unit_index_data {
 public:
  unit_index_data() = default;
  unit_index_data(unit_enum::unit_type in_type, int in_index) : type_(in_type), index_(in_index) {}

  unit_enum::unit_type type() const { return type_; }
  void set_type(unit_enum::unit_type in_value) { type_ = in_value; }
  int index() const { return index_; }
  void set_index(int in_value) { index_ = in_value; }

 private:
  unit_enum::unit_type type_ = unit_enum::unit_type::NONE;
  int index_ = -1;
};

}  // namespace ns_unit
