// ns_equipment_sub::equipment_sub_data: one row of the add-on table "data/equipment_sub": the
// add-on, its kind, the file name of its object template and the bullets it fires (one, or none).
// Read-only once the table holds it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "src/model/battle/objects/equipment_sub/json_data.h"
#include "src/model/battle/objects/equipment_sub_enum.h"
#include "src/model/battle/unit/unit_bullet_info.h"

namespace ns_equipment_sub {

class equipment_sub_data {
 public:
  equipment_sub_data() = default;
  equipment_sub_data(equipment_sub_enum::index in_index, equipment_sub_enum::type in_type)
      : index_(in_index), type_(in_type) {}
  equipment_sub_data(equipment_sub_enum::index in_index, equipment_sub_enum::type in_type, std::string in_filename,
                     ns_bullet::bullet_enum::index in_bullet_index)
      : index_(in_index), type_(in_type), filename_(std::move(in_filename)) {
    if (in_bullet_index != ns_bullet::bullet_enum::index::NONE) bullet_info_list_.emplace_back(in_bullet_index);
  }

  explicit equipment_sub_data(const json_data& in_data)
      : equipment_sub_data(static_cast<equipment_sub_enum::index>(in_data.i),
                           static_cast<equipment_sub_enum::type>(in_data.t), in_data.f,
                           static_cast<ns_bullet::bullet_enum::index>(in_data.bu1_i)) {}

  equipment_sub_enum::index index() const { return index_; }
  equipment_sub_enum::type type() const { return type_; }
  const std::string& filename() const { return filename_; }
  const std::vector<ns_unit::unit_bullet_info>& bullet_info_list() const { return bullet_info_list_; }

 private:
  equipment_sub_enum::index index_ = equipment_sub_enum::index::NONE;
  equipment_sub_enum::type type_ = equipment_sub_enum::type::NONE;
  std::string filename_;
  std::vector<ns_unit::unit_bullet_info> bullet_info_list_;
};

}  // namespace ns_equipment_sub
