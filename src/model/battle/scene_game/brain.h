// ns_scene_game::brain: the main stage's state machine over its 14 states and its game data.
#pragma once

#include "src/model/battle/scene_game/enums.h"
#include "src/model/battle/scene_ingame/brain_states.h"

namespace ns_scene_game {

class brain;
class game_data;
class scene_game;

class brain : public ns_scene_ingame::brain_states<brain, scene_game, enums::state_type, game_data> {
 public:
  explicit brain(ns_scene_ingame::scene_ingame_abstract* in_scene) { init(in_scene); }

  bool is_battle_mode() const override;

  static state_ptr make_state(state_type in_type);

 protected:
  void init(ns_scene_ingame::scene_ingame_abstract* in_scene) override;
};

}  // namespace ns_scene_game
