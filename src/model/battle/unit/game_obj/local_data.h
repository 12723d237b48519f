// ns_unit::game_obj::local_data: the game-object table "data/game_obj" (label "game_obj data"),
// rows keyed by their position. It is not among the tables loaded at start-up, so it stays empty
// and no game object has a row. Lazy process-wide singleton.
#pragma once

#include "src/model/battle/unit/game_obj/game_obj_data.h"
#include "src/model/battle/unit/game_obj/json_data.h"
#include "src/model/battle/unit/local_unit_data_abstract.h"

namespace ns_unit::game_obj {

class local_data : public local_unit_data_abstract<game_obj_data, json_data> {
 public:
  static constexpr const char* TAG = "game_obj data";
  static constexpr const char* FILENAME = "data/game_obj";

  // Built in local_data.cpp, the one source that compiles the table's loader.
  static local_data& instance();

 private:
  local_data() : local_unit_data_abstract(TAG, FILENAME) {}
};

}  // namespace ns_unit::game_obj
