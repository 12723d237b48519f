// ns_dungeon::dwarf::local_data: the dwarf dungeon's level table "data/dungeon_dwarf". Loaded with the
// other tables by the game manager. Lazy process-wide singleton, main thread only.
#pragma once

#include "src/features/dungeon/dwarf/dungeon_dwarf_data.h"
#include "src/features/dungeon/dwarf/json_data.h"
#include "src/features/dungeon/dungeon_lv_local_data.h"

namespace ns_dungeon::dwarf {

class local_data : public dungeon_lv_local_data<dungeon_dwarf_data, json_data> {
 public:
  static constexpr const char* TAG = "ns_dungeon.dwarf.local_data";

  static local_data& instance() {
    static local_data table;
    return table;
  }

 private:
  local_data() : dungeon_lv_local_data("dungeon_dwarf data", "data/dungeon_dwarf") {}
};

}  // namespace ns_dungeon::dwarf
