// ns_scene_pvp_basic::game_data: the PvP battle keeps no numbers of its own (a battle pays only
// through the server's result).
#pragma once

#include "src/model/battle/scene_ingame/game_data_abstract.h"

namespace ns_scene_pvp_basic {

class game_data : public ns_scene_ingame::game_data_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_pvp_basic.game_data";
};

}  // namespace ns_scene_pvp_basic
