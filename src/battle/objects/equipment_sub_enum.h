// ns_equipment_sub::equipment_sub_enum: the add-on weapons that fire their own shots in battle.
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
};

}  // namespace ns_equipment_sub
