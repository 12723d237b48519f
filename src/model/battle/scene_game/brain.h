// ns_scene_game::brain: the main stage's state machine over its 14 states and its game data.
#pragma once

#include <memory>

#include "src/model/battle/scene_game/enums.h"
#include "src/model/battle/scene_ingame/brain_abstract.h"
#include "src/framework/core/state_helper.h"

namespace ns_scene_game {

class game_data;
class scene_game;

class brain : public ns_scene_ingame::brain_abstract {
 public:
  using state_type = enums::state_type;
  using helper = ::state_helper<scene_game*>;
  using state_ptr = helper::state_ptr;

  explicit brain(ns_scene_ingame::scene_ingame_abstract* in_scene) { init(in_scene); }
  ~brain() override;

  bool update_state(float in_time_elapsed) override;
  bool is_battle_mode() const override;

  static state_ptr make_state(state_type in_type);
  bool init_state();
  bool change_state(state_type in_type, state_type in_check_current_type) const;
  state_ptr get_state(state_type in_type) const;
  state_type current_state_type() const;
  state_type prev_state_type() const;
  state_ptr current_state() const;
  ns_scene_game::game_data* game_data_concrete() const;
  helper* states() const { return state_helper_.get(); }

 protected:
  void init(ns_scene_ingame::scene_ingame_abstract* in_scene) override;

 private:
  std::unique_ptr<helper> state_helper_;
};

}  // namespace ns_scene_game
