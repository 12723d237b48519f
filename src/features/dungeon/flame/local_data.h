// ns_dungeon::flame::local_data: the flame dungeon's level table "data/dungeon_flame". Loaded with the
// other tables by the game manager. Lazy process-wide singleton, main thread only.
#pragma once

#include "src/features/dungeon/flame/dungeon_flame_data.h"
#include "src/features/dungeon/flame/json_data.h"
#include "src/features/dungeon/dungeon_lv_local_data.h"

namespace ns_dungeon::flame {

class local_data : public dungeon_lv_local_data<dungeon_flame_data, json_data> {
 public:
  static constexpr const char* TAG = "ns_dungeon.flame.local_data";

  static local_data& instance() {
    static local_data table;
    return table;
  }

 private:
  local_data() : dungeon_lv_local_data("dungeon_flame data", "data/dungeon_flame") {}
};

}  // namespace ns_dungeon::flame
