// ns_scene_pvp_basic::brain: the PvP scene's state machine over its thirteen states and its
// (empty) game data.
#pragma once

#include "src/features/pvp/scene/enums.h"
#include "src/model/battle/scene_ingame/brain_states.h"

namespace ns_scene_pvp_basic {

class brain;
class game_data;
class scene_pvp_basic;

class brain : public ns_scene_ingame::brain_states<brain, scene_pvp_basic, enums::state_type, game_data> {
 public:
  static constexpr const char* TAG = "ns_scene_pvp_basic.brain";

  explicit brain(ns_scene_ingame::scene_ingame_abstract* in_scene) { init(in_scene); }

  // True exactly while BATTLE is current.
  bool is_battle_mode() const override { return current_state_type() == state_type::BATTLE; }

  // A new state of the type's class; null for NONE, END or any other value.
  static state_ptr make_state(state_type in_type);

 protected:
  void init(ns_scene_ingame::scene_ingame_abstract* in_scene) override;
};

}  // namespace ns_scene_pvp_basic
