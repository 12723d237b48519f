// ns_unit::unit_exp_data: experience for one unit (kind, table row, inventory slot). A plain
// value.
#pragma once

#include "src/model/battle/unit/unit_enum.h"

namespace ns_unit {

// The kind, row and slot are fixed at construction and have no setters; set_exp replaces the
// stored amount rather than adding to it.
class unit_exp_data {
 public:
  unit_exp_data(unit_enum::unit_type in_unit_type, int in_unit_index, int in_inventory_index, int in_exp)
      : unit_type_(in_unit_type), unit_index_(in_unit_index), inventory_index_(in_inventory_index), exp_(in_exp) {}

  unit_enum::unit_type unit_type() const { return unit_type_; }
  int unit_index() const { return unit_index_; }
  int inventory_index() const { return inventory_index_; }
  int exp() const { return exp_; }
  void set_exp(int in_value) { exp_ = in_value; }

 private:
  // The one constructor fills all four fields, so an object built through it doesn't show these
  // defaults.
  unit_enum::unit_type unit_type_ = unit_enum::unit_type::NONE;
  int unit_index_ = -1;
  int inventory_index_ = -1;
  int exp_ = -1;
};

}  // namespace ns_unit
