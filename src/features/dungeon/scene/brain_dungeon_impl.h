// The bodies of brain_dungeon<S, GameData> and of the fourteen states; read only by each dungeon's
// brain source, which instantiates them for its scene.
#pragma once

#include "src/features/dungeon/scene/brain_dungeon.h"
#include "src/features/dungeon/scene/dungeon_states_impl.h"

namespace ns_scene_dungeon {

template <class S, class GameData>
void brain_dungeon<S, GameData>::init(ns_scene_ingame::scene_ingame_abstract* in_scene) {
  // A scene that is not an S makes this cast null, and the brain then stays without game data,
  // helper and states.
  auto* scene = dynamic_cast<S*>(in_scene);
  if (!scene) return;
  game_data_ = std::make_unique<GameData>();
  // The helper has to exist before init_state runs, because init_state registers nothing and
  // answers false without it.
  state_helper_ = std::make_unique<helper>(scene);
  init_state();
}

template <class S, class GameData>
bool brain_dungeon<S, GameData>::init_state() {
  if (!state_helper_) return false;
  // The enum's numeric value is also the key a state is registered under, so the loop takes the
  // integers from 0 to END - 1. A value for which make_state returns nullptr is skipped. A new
  // state therefore needs its own case there, or it stays unregistered.
  for (int i = 0; i < static_cast<int>(state_type::END); ++i) {
    if (state_ptr s = make_state(static_cast<state_type>(i))) state_helper_->add_state(i, std::move(s));
  }
  return true;
}

// Each call builds a new object, so the timers and flags a state keeps belong to this brain alone.
// The concrete types matter to callers: set_bridge_state casts the BRIDGE entry back to
// state_bridge.
template <class S, class GameData>
typename brain_dungeon<S, GameData>::state_ptr brain_dungeon<S, GameData>::make_state(state_type in_type) {
  switch (in_type) {
    case state_type::IDLE: return std::make_shared<state_idle<S>>();
    case state_type::BRIDGE: return std::make_shared<state_bridge<S>>();
    case state_type::CHAPTER_LOAD: return std::make_shared<state_chapter_load<S>>();
    case state_type::CHAPTER_CHANGE: return std::make_shared<state_chapter_change<S>>();
    case state_type::MAKE_MY_TEAM: return std::make_shared<state_make_my_team<S>>();
    case state_type::MAKE_ENEMY_TEAM: return std::make_shared<state_make_enemy_team<S>>();
    case state_type::MAKE_ETC: return std::make_shared<state_make_etc<S>>();
    case state_type::READY: return std::make_shared<state_ready<S>>();
    case state_type::BATTLE: return std::make_shared<state_battle<S>>();
    case state_type::SETTING: return std::make_shared<state_setting<S>>();
    case state_type::CLEAR: return std::make_shared<state_clear<S>>();
    case state_type::FAIL: return std::make_shared<state_fail<S>>();
    case state_type::RESULT: return std::make_shared<state_result<S>>();
    case state_type::SCENE_CHANGE: return std::make_shared<state_scene_change<S>>();
    default: return nullptr;
  }
}

}  // namespace ns_scene_dungeon
