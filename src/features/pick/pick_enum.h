// ns_pick::pick_enum: the gacha kinds; the pick table lists them in this order.
#pragma once

namespace ns_pick {

class pick_enum {
 public:
  enum class index : int {
    NONE = -1,
    SOLDIER = 0,
    EQUIPMENT_WEAPON = 1,
    EQUIPMENT_ACC = 2,
    TROPHY = 3,
    SOLDIER_STAR_5 = 4,
    TROPHY_STAR_5 = 5,
    SOLDIER_STAR_4 = 6,
    SOLDIER_FREE = 7,
    EQUIPMENT_WEAPON_FREE = 8,
    EQUIPMENT_ACC_FREE = 9,
    TROPHY_FREE = 10,
    END = 11,
  };
};

}  // namespace ns_pick
