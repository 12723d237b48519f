// ns_dungeon::util_monster_buff_flame: the flame dungeon's monster numbers. The element changes
// every level; dodge 5 x lv; reductions start above levels 10, 20, 30 and 40 and grow by 0.005,
// 0.004, 0.003 and 0.002 a level up to 0.99 (the last to 0.7).
#pragma once

#include "src/features/dungeon/util_monster_buff_abstract.h"

namespace ns_dungeon {

class util_monster_buff_flame : public util_monster_buff_abstract {
 public:
  static constexpr const char* TAG = "ns_dungeon.util_monster_buff_flame";
  static constexpr int LV_RANGE = 10;

  util_monster_buff_flame()
      : util_monster_buff_abstract(rules{1,
                                         5.0f,
                                         5.0f,
                                         {LV_RANGE, 0.005f, 0.99f},
                                         {2 * LV_RANGE, 0.004f, 0.99f},
                                         {3 * LV_RANGE, 0.003f, 0.99f},
                                         {4 * LV_RANGE, 0.002f, 0.7f}}) {}
};

}  // namespace ns_dungeon
