// ns_equipment_equip::equipment_equip_enum: the outcomes of an equip check.
#pragma once

namespace ns_equipment_equip {

class equipment_equip_enum {
 public:
  enum class equip_result : int { NONE = -1, OK = 0, FAIL_NOT_EXIST = 1, FAIL_ALREADY_EQUIPPED = 2, END = 3 };
};

}  // namespace ns_equipment_equip
