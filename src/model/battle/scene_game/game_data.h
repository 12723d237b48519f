// ns_scene_game::game_data: the main stage's numbers: the gold a cleared wave pays (the stage
// table's gold for the current position, raised by the team-wide gold bonus).
#pragma once

#include "src/model/battle/scene_ingame/game_data_abstract.h"
#include "src/services/game/scene_enum.h"

namespace ns_scene_game {

class game_data : public ns_scene_ingame::game_data_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_game.game_data";

  game_data() { init(); }
  std::shared_ptr<number> clear_gold() const override;

  // The stage gold bonus ratio of the scene (only GAME has one: MY_TEAM's team-wide
  // GOLD_ADD_STAGE), never negative.
  static float calc_gold_add_ratio(ns_scene::scene_enum::index in_scene_index);
  // The same for the current battle scene (GAME outside the battle scenes); 0 without a scene
  // manager.
  static float gold_add_ratio();
};

}  // namespace ns_scene_game
