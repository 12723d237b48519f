// ns_equipment_sub::equipment_sub_enum: the add-on weapons that fire their own shots in battle, and
// their kinds (ATTACK items shoot; any other kind only shows).
#pragma once

namespace ns_equipment_sub {

class equipment_sub_enum {
 public:
  enum class index : int {
    NONE = -1,
    IRONBALL = 0,
    DEVO_SWORD = 1,
    GAIL_SWORD = 2,
    FIRE = 3,
    ARROW = 4,
    END = 5,
  };

  enum class type : int { NONE = -1, ATTACK = 0, END = 1 };
};

}  // namespace ns_equipment_sub
