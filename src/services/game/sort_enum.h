// ns_sort::sort_enum: the sort orders that list screens offer. sort_mgr answers the stat a stat
// sort orders by and the label of each order.
#pragma once

namespace ns_sort {

class sort_enum {
 public:
  enum class type : int {
    NONE = -1,
    PARTY = 0,
    DPS = 1,
    LV = 2,
    TYPE = 3,
    GRADE = 4,
    STAR = 5,
    AWAKENING = 6,
    PROPERTY = 7,
    HAVE = 8,
    CARD = 9,
    STAT_OVERVIEW = 10,
    STAT_ATK = 11,
    STAT_HP = 12,
    STAT_ATK_SPEED = 13,
    STAT_CRITICAL_RATIO = 14,
    STAT_CRITICAL_PROB = 15,
    STAT_MOVE_SPEED = 16,
    STAT_RESISTANCE_POISON = 17,
    SCENE_GAME = 18,
    ATTACK = 19,
    DEFENSE = 20,
    END = 21,
  };
};

}  // namespace ns_sort
