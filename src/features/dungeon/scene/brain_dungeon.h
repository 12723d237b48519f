// ns_scene_dungeon::brain_dungeon<S, GameData>: the brain of a dungeon scene S: its game data and a
// state_helper over S with the fourteen dungeon states registered under their numbers 0..13 (none
// is entered here: the scene's first reset enters SETTING). Each dungeon's brain derives from it
// and calls init(scene) from its constructor; the bodies are in brain_dungeon_impl.h, read by the
// dungeon's brain source only.
#pragma once

#include <memory>

#include "src/features/dungeon/scene/enums.h"
#include "src/framework/core/state_helper.h"
#include "src/model/battle/scene_ingame/brain_abstract.h"

namespace ns_scene_dungeon {

template <class S, class GameData>
class brain_dungeon : public ns_scene_ingame::brain_abstract {
 public:
  using state_type = enums::state_type;
  using helper = ::state_helper<S*>;
  using state_ptr = typename helper::state_ptr;

  ~brain_dungeon() override {
    if (state_helper_) state_helper_->dispose();
  }

  bool update_state(float in_time_elapsed) override { return state_helper_ && state_helper_->update(in_time_elapsed); }
  bool is_battle_mode() const override { return current_state_type() == state_type::BATTLE; }
  bool is_result_mode() const { return current_state_type() == state_type::RESULT; }

  // A new state of the type; null outside IDLE..SCENE_CHANGE.
  static state_ptr make_state(state_type in_type);
  bool init_state();
  // Refused for a negative type, the current type, an unregistered one, and when in_check_current
  // is above 0 and not current (NONE: no check).
  bool change_state(state_type in_type, state_type in_check_current_type) const {
    return state_helper_ &&
           state_helper_->change_state(static_cast<int>(in_type), static_cast<int>(in_check_current_type));
  }
  state_ptr get_state(state_type in_type) const {
    return state_helper_ ? state_helper_->get_state(static_cast<int>(in_type)) : nullptr;
  }
  state_type current_state_type() const {
    return state_helper_ ? static_cast<state_type>(state_helper_->current_type()) : state_type::NONE;
  }
  state_type prev_state_type() const {
    return state_helper_ ? static_cast<state_type>(state_helper_->prev_type()) : state_type::NONE;
  }
  state_ptr current_state() const { return state_helper_ ? state_helper_->current_state() : nullptr; }
  GameData* game_data_concrete() const { return dynamic_cast<GameData*>(game_data_.get()); }
  helper* states() const { return state_helper_.get(); }

 protected:
  brain_dungeon() = default;
  // Nothing for a scene of another class.
  void init(ns_scene_ingame::scene_ingame_abstract* in_scene) override;

 private:
  std::unique_ptr<helper> state_helper_;
};

}  // namespace ns_scene_dungeon
