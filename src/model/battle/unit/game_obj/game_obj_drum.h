// ns_unit::game_obj::game_obj_drum: the drum, a game object that adds nothing of its own.
#pragma once

#include "src/model/battle/unit/game_obj/game_obj.h"

namespace ns_unit::game_obj {

class game_obj_drum : public game_obj {
 public:
  static constexpr const char* TAG = "ns_unit.game_obj.game_obj_drum";
};

}  // namespace ns_unit::game_obj
