// ns_dungeon::gate::local_data: the gate dungeon's level table "data/dungeon_gate". Loaded with the
// other tables by the game manager. Lazy process-wide singleton, main thread only.
#pragma once

#include "src/features/dungeon/gate/dungeon_gate_data.h"
#include "src/features/dungeon/gate/json_data.h"
#include "src/features/dungeon/dungeon_lv_local_data.h"

namespace ns_dungeon::gate {

class local_data : public dungeon_lv_local_data<dungeon_gate_data, json_data> {
 public:
  static constexpr const char* TAG = "ns_dungeon.gate.local_data";

  static local_data& instance() {
    static local_data table;
    return table;
  }

 private:
  local_data() : dungeon_lv_local_data("dungeon_gate data", "data/dungeon_gate") {}
};

}  // namespace ns_dungeon::gate
