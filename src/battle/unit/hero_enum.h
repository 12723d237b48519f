// ns_unit::hero::hero_enum: the heroes and the kinds of growth a hero spends points on.
#pragma once

namespace ns_unit::hero {

class hero_enum {
 public:
  enum class index : int {
    NONE = -1,
    DEVO = 0,
    END = 1,
  };

  // The growth kinds, in the order of the growth table.
  enum class growth_index : int {
    NONE = -1,
    ATTACK = 0,
    CRITICAL_RATIO = 1,
    HP = 2,
    ATTACK_SPEED = 3,
    MOVE_SPEED = 4,
    HIT = 5,
    DODGE = 6,
    END = 7,
  };
};

}  // namespace ns_unit::hero
