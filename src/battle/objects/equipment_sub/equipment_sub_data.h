// ns_equipment_sub::equipment_sub_data: one row of the add-on table "data/equipment_sub", so far
// what the ability rules read: the add-on and its kind. Read-only once the table holds it.
#pragma once

#include "src/battle/objects/equipment_sub_enum.h"

namespace ns_equipment_sub {

class equipment_sub_data {
 public:
  equipment_sub_data() = default;
  equipment_sub_data(equipment_sub_enum::index in_index, equipment_sub_enum::type in_type)
      : index_(in_index), type_(in_type) {}

  equipment_sub_enum::index index() const { return index_; }
  equipment_sub_enum::type type() const { return type_; }

 private:
  equipment_sub_enum::index index_ = equipment_sub_enum::index::NONE;
  equipment_sub_enum::type type_ = equipment_sub_enum::type::NONE;
};

}  // namespace ns_equipment_sub
