// ns_scene_ingame::brain_states<Brain, S, StateType, GameData>: what a battle scene's brain is
// made of: its game data and a state_helper over the scene S with one state per type from 0 to
// StateType::END (not included), each made by Brain::make_state (null: no state of that type).
// Nothing is made for a scene of another class. The brains of the main stage, the PvP scene and
// the raid derive from it; their init(scene), called from their constructors, runs init_states in
// their own source (which knows the scene and the game data).
#pragma once

#include <memory>

#include "src/framework/core/state_helper.h"
#include "src/model/battle/scene_ingame/brain_abstract.h"

namespace ns_scene_ingame {

template <class Brain, class S, class StateType, class GameData>
class brain_states : public brain_abstract {
 public:
  using state_type = StateType;
  using helper = ::state_helper<S*>;
  using state_ptr = typename helper::state_ptr;

  ~brain_states() override {
    if (state_helper_) state_helper_->dispose();
  }

  bool update_state(float in_time_elapsed) override { return state_helper_ && state_helper_->update(in_time_elapsed); }

  bool init_state() {
    if (!state_helper_) return false;
    for (int i = 0; i < static_cast<int>(state_type::END); ++i) {
      if (state_ptr s = Brain::make_state(static_cast<state_type>(i))) state_helper_->add_state(i, std::move(s));
    }
    return true;
  }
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
  brain_states() = default;

  void init_states(scene_ingame_abstract* in_scene) {
    auto* scene = dynamic_cast<S*>(in_scene);
    if (!scene) return;
    game_data_ = std::make_unique<GameData>();
    state_helper_ = std::make_unique<helper>(scene);
    init_state();
  }

 private:
  std::unique_ptr<helper> state_helper_;
};

}  // namespace ns_scene_ingame
