// ns_dungeon::util_monster_buff_vorun: the vorun dungeon's monster numbers. The element changes
// every level; dodge 20 + 25 x (lv - 1); reductions start above levels 1, 2, 3 and 4 and grow by
// 0.02, 0.015, 0.01 and 0.005 a level up to 2.0.
#pragma once

#include "src/features/dungeon/util_monster_buff_abstract.h"

namespace ns_dungeon {

class util_monster_buff_vorun : public util_monster_buff_abstract {
 public:
  static constexpr const char* TAG = "ns_dungeon.util_monster_buff_vorun";
  static constexpr int LV_RANGE = 1;

  util_monster_buff_vorun()
      : util_monster_buff_abstract(rules{1,
                                         20.0f,
                                         25.0f,
                                         {LV_RANGE, 0.02f, 2.0f},
                                         {2 * LV_RANGE, 0.015f, 2.0f},
                                         {3 * LV_RANGE, 0.01f, 2.0f},
                                         {4 * LV_RANGE, 0.005f, 2.0f}}) {}
};

}  // namespace ns_dungeon
