// ns_dungeon::util_monster_buff_dwarf: the dwarf dungeon's monster numbers. The element changes
// every 5 levels; dodge 2 x lv; reductions start above levels 20, 40, 60 and 80 and grow by 0.004,
// 0.003, 0.002 and 0.001 a level up to 0.99 (the last to 0.7).
#pragma once

#include "src/features/dungeon/util_monster_buff_abstract.h"

namespace ns_dungeon {

class util_monster_buff_dwarf : public util_monster_buff_abstract {
 public:
  static constexpr const char* TAG = "ns_dungeon.util_monster_buff_dwarf";
  static constexpr int LV_RANGE = 20;

  util_monster_buff_dwarf()
      : util_monster_buff_abstract(rules{5,
                                         2.0f,
                                         2.0f,
                                         {LV_RANGE, 0.004f, 0.99f},
                                         {2 * LV_RANGE, 0.003f, 0.99f},
                                         {3 * LV_RANGE, 0.002f, 0.99f},
                                         {4 * LV_RANGE, 0.001f, 0.7f}}) {}
};

}  // namespace ns_dungeon
