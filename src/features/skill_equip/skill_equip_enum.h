// ns_skill_equip::skill_equip_enum: the number of skill slots of a set and the answers of the
// equip checks.
#pragma once

namespace ns_skill_equip {

class skill_equip_enum {
 public:
  static constexpr int MAX_SLOT_COUNT = 3;

  enum class equip_result : int { NONE = -1, OK = 0, FAIL_NOT_EXIST = 1, FAIL_ALREADY_EQUIPPED = 2, END = 3 };
};

}  // namespace ns_skill_equip
