// ns_scene_game::game_data: the main stage's numbers: the gold a cleared wave pays (the stage
// table's gold for the current position, raised by the team-wide gold bonus).
#pragma once

#include "src/model/battle/scene_ingame/game_data_abstract.h"

namespace ns_scene_game {

class game_data : public ns_scene_ingame::game_data_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_game.game_data";

  game_data() { init(); }
  std::shared_ptr<number> clear_gold() const override;
};

}  // namespace ns_scene_game
