/*
 * Supplies the main stage's state objects and tells whether a fight is on. The constructor runs
 * init, which passes the scene on to init_states of the brain_states base. make_state is the one
 * place here that ties a state_type value to its class, and is_battle_mode reads the state the
 * base currently holds.
 */
#include "src/model/battle/scene_game/brain.h"

#include "src/model/battle/scene_game/game_data.h"
#include "src/model/battle/scene_game/scene_game.h"
#include "src/model/battle/scene_game/state_battle.h"
#include "src/model/battle/scene_game/state_battle_boss.h"
#include "src/model/battle/scene_game/state_bridge.h"
#include "src/model/battle/scene_game/state_chapter_change.h"
#include "src/model/battle/scene_game/state_chapter_load.h"
#include "src/model/battle/scene_game/state_clear.h"
#include "src/model/battle/scene_game/state_fail.h"
#include "src/model/battle/scene_game/state_idle.h"
#include "src/model/battle/scene_game/state_make_enemy_team.h"
#include "src/model/battle/scene_game/state_make_etc.h"
#include "src/model/battle/scene_game/state_make_my_team.h"
#include "src/model/battle/scene_game/state_ready.h"
#include "src/model/battle/scene_game/state_scene_change.h"
#include "src/model/battle/scene_game/state_setting.h"

namespace ns_scene_game {

// The brain constructor calls this, and a virtual call made there stops at this version, so an
// override in a further derived class would not run at that point.
void brain::init(ns_scene_ingame::scene_ingame_abstract* in_scene) { init_states(in_scene); }

// Each call builds a new object, so two calls for the same type share no data. NONE, END and a
// value added to the enum without a case here all give null.
brain::state_ptr brain::make_state(state_type in_type) {
  switch (in_type) {
    case state_type::IDLE: return std::make_shared<state_idle>();
    case state_type::BRIDGE: return std::make_shared<state_bridge>();
    case state_type::CHAPTER_LOAD: return std::make_shared<state_chapter_load>();
    case state_type::CHAPTER_CHANGE: return std::make_shared<state_chapter_change>();
    case state_type::MAKE_MY_TEAM: return std::make_shared<state_make_my_team>();
    case state_type::MAKE_ENEMY_TEAM: return std::make_shared<state_make_enemy_team>();
    case state_type::MAKE_ETC: return std::make_shared<state_make_etc>();
    case state_type::READY: return std::make_shared<state_ready>();
    case state_type::BATTLE: return std::make_shared<state_battle>();
    case state_type::BATTLE_BOSS: return std::make_shared<state_battle_boss>();
    case state_type::CLEAR: return std::make_shared<state_clear>();
    case state_type::FAIL: return std::make_shared<state_fail>();
    case state_type::SETTING: return std::make_shared<state_setting>();
    case state_type::SCENE_CHANGE: return std::make_shared<state_scene_change>();
    default: return nullptr;
  }
}

// CLEAR and FAIL already count as outside the fight, as does READY before it.
bool brain::is_battle_mode() const {
  const state_type current = current_state_type();
  return current == state_type::BATTLE || current == state_type::BATTLE_BOSS;
}

}  // namespace ns_scene_game
