// ns_dungeon::flame::dungeon_flame_data: one loaded level of "data/dungeon_flame".
#pragma once

#include "src/features/dungeon/dungeon_run_data.h"

namespace ns_dungeon::flame {

class dungeon_flame_data : public dungeon_run_data {
 public:
  static constexpr const char* TAG = "ns_dungeon.flame.dungeon_flame_data";
};

}  // namespace ns_dungeon::flame
