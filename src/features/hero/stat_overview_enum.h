// ns_hero::manage::overview::stat::stat_overview_enum: the rows of the hero screen's stat overview,
// STAT_OVERVIEW_TYPE, which the growth converter maps to the hero's growth kinds; the view
// (ui/overview/stat/stat_overview) derives from it.
#pragma once

namespace ns_hero::manage::overview::stat {

class stat_overview_enum {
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
