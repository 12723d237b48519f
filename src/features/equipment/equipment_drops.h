// ns_equipment::equipment_drops: the equipment's answers to the stage's drops
// (ns_stage::equipment_drop_source): the equipment of a type at a type order from the equipment
// table, and whether my team's store holds an equipment. Registered by the equipment's
// registration; lives for the process. Main thread only.
#pragma once

#include "src/model/battle/stage/equipment_drop_source.h"

namespace ns_equipment {

class equipment_drops final : public ns_stage::equipment_drop_source {
 public:
  static equipment_drops& instance();

  int get_index(equipment_enum::type in_type, int in_type_order) const override;
  bool is_owned(int in_index) const override;

 private:
  equipment_drops() = default;
};

}  // namespace ns_equipment
