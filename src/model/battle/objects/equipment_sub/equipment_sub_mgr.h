// ns_equipment_sub::equipment_sub_mgr: the add-on rules' lookups: a row and whether the
// add-on attacks (the ability rules decide from it that an ability granting it targets the
// enemy). Plain process-wide manager, main thread only.
#pragma once

#include <memory>

#include "src/model/battle/objects/equipment_sub/equipment_sub_data.h"

namespace ns_equipment_sub {

class equipment_sub_mgr {
 public:
  static constexpr const char* TAG = "ns_equipment_sub.equipment_sub_mgr";

  static equipment_sub_mgr& instance();

  // Null for NONE or an add-on without a row.
  std::shared_ptr<equipment_sub_data> get_data(equipment_sub_enum::index in_index) const;
  std::shared_ptr<equipment_sub_data> get_data(int in_index) const;
  // The row exists and its kind is ATTACK.
  bool is_attack_type(equipment_sub_enum::index in_index) const;

 private:
  equipment_sub_mgr() = default;
};

}  // namespace ns_equipment_sub
