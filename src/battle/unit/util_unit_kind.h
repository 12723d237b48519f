// ns_unit::util_unit_kind: what every unit kind (monster, soldier, game object) does with its
// table row on a unit's first making: it subscribes the unit, gives its record the row's name
// and base stats (with the kind's sub type), reads the body boxes and makes the attack and skill
// objects. Stateless.
#pragma once

namespace ns_unit {

class unit;
class unit_local_data;

class util_unit_kind {
 public:
  static constexpr const char* TAG = "ns_unit.util_unit_kind";

  // False without unit, row, base stats or record; else init_after's answer.
  static bool init_from_row(unit* in_unit, const unit_local_data* in_row, int in_unit_sub_type);
};

}  // namespace ns_unit
