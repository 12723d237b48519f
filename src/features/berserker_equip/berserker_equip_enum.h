// ns_berserker_equip::berserker_equip_enum: the answers of the berserker equip check.
#pragma once

namespace ns_berserker_equip {

class berserker_equip_enum {
 public:
  enum class equip_result : int { NONE = -1, OK = 0, FAIL_NOT_EXIST = 1, FAIL_ALREADY_EQUIPPED = 2, END = 3 };
};

}  // namespace ns_berserker_equip
