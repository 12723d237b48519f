// ns_hero::manage::overview::stat::stat_overview: the stat overview of the hero screen. Its rows are
// named by STAT_OVERVIEW_TYPE, which the growth converter maps to the hero's growth kinds.
#pragma once

namespace ns_hero::manage::overview::stat {

class stat_overview {
 public:
  enum class STAT_OVERVIEW_TYPE : int {
    NONE = -1,
    STAT_DPS = 0,
    STAT_ATTACK = 1,
    STAT_ATTACK_SPEED = 2,
    STAT_CRITICAL_RATIO = 3,
    STAT_CRITICAL_PROB = 4,
    STAT_HP = 5,
    STAT_MP = 6,
    STAT_HIT = 7,
    STAT_DODGE = 8,
    END = 9,
  };
};

}  // namespace ns_hero::manage::overview::stat
