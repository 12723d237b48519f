// ns_equipment_sub::equipment_sub_list: the add-on weapons of one unit that fire with it, each
// kind once, with the numbers of the ability that grants it. This form keeps the entries; the
// add-on objects that aim and shoot join it with the sub-equipment. Owned by its unit (made at
// the unit's first init, disposed with it); main thread only.
#pragma once

#include <vector>

#include "src/battle/objects/equipment_sub_enum.h"
#include "src/battle/rules/ability/ability_stat_data.h"
#include "src/core/disposable_interface.h"

namespace ns_unit {
class unit;
}  // namespace ns_unit

namespace ns_equipment_sub {

class equipment_sub_list : public disposable_interface {
 public:
  static constexpr const char* TAG = "ns_equipment_sub.equipment_sub_list";

  struct item {
    equipment_sub_enum::index index = equipment_sub_enum::index::NONE;
    ns_ability::ability_stat_data ability;
  };

  // Every add-on gone; true.
  bool reset() {
    items_.clear();
    return true;
  }
  // Adds the add-on of that kind with the ability's numbers, or gives a held one the new numbers;
  // false for NONE, no numbers or no unit.
  bool refresh(ns_unit::unit* in_unit, equipment_sub_enum::index in_index,
               const ns_ability::ability_stat_data* in_ability_stat_data);
  // Whether the unit holds an add-on of that kind to ready (false when none).
  bool ready_skill(equipment_sub_enum::index in_index) const;
  const std::vector<item>& items() const { return items_; }

  void dispose() override { items_.clear(); }

 private:
  std::vector<item> items_;
};

}  // namespace ns_equipment_sub
