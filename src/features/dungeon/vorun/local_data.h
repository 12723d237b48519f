// ns_dungeon::vorun::local_data: the vorun dungeon's level table "data/dungeon_vorun". Loaded with the
// other tables by the game manager. Lazy process-wide singleton, main thread only.
#pragma once

#include "src/features/dungeon/vorun/dungeon_vorun_data.h"
#include "src/features/dungeon/vorun/json_data.h"
#include "src/features/dungeon/dungeon_lv_local_data.h"

namespace ns_dungeon::vorun {

class local_data : public dungeon_lv_local_data<dungeon_vorun_data, json_data> {
 public:
  static constexpr const char* TAG = "ns_dungeon.vorun.local_data";

  static local_data& instance() {
    static local_data table;
    return table;
  }

 private:
  local_data() : dungeon_lv_local_data("dungeon_vorun data", "data/dungeon_vorun") {}
};

}  // namespace ns_dungeon::vorun
