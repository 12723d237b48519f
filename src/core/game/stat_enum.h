// ns_unit::stat_enum: the stats a unit value belongs to. Declared in core because the list sort
// orders name the stat they sort by; the combat rules build on it.
#pragma once

namespace ns_unit {

class stat_enum {
 public:
  enum class index : int {
    NONE = -1,
    ATTACK = 0,
    HP = 1,
    ATTACK_SPEED = 2,
    MOVE_SPEED = 3,
    CRITICAL_RATIO = 4,
    CRITICAL_PROB = 5,
    DODGE = 6,
    HIT = 7,
    MP = 8,
    RESISTANCE_POISON = 100,
    END = 101,
    DPS = 9998,
    MULTI = 9999,
  };
};

}  // namespace ns_unit
