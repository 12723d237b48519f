/*
 * Makes the state objects of the PvP scene's machine. The constructor calls init, which passes the
 * scene on to the base's init_states, and make_state turns a state type into the object that runs
 * it.
 */
#include "src/features/pvp/scene/brain.h"

#include "src/features/pvp/scene/game_data.h"
#include "src/features/pvp/scene/scene_pvp_basic.h"
#include "src/features/pvp/scene/state_battle.h"
#include "src/features/pvp/scene/states.h"

namespace ns_scene_pvp_basic {

void brain::init(ns_scene_ingame::scene_ingame_abstract* in_scene) { init_states(in_scene); }

// Each call gives a new object, so what a state stores between frames, such as a timer, is not
// shared with another brain. A type added to the enum needs a case here too, or it ends in the
// null of the default branch.
brain::state_ptr brain::make_state(state_type in_type) {
  switch (in_type) {
    case state_type::IDLE: return std::make_shared<state_idle>();
    case state_type::BRIDGE: return std::make_shared<state_bridge>();
    case state_type::MAKE_MY_TEAM: return std::make_shared<state_make_my_team>();
    case state_type::MAKE_ENEMY_TEAM: return std::make_shared<state_make_enemy_team>();
    case state_type::MAKE_ETC: return std::make_shared<state_make_etc>();
    case state_type::MOVE: return std::make_shared<state_move>();
    case state_type::READY: return std::make_shared<state_ready>();
    case state_type::BATTLE: return std::make_shared<state_battle>();
    case state_type::CLEAR: return std::make_shared<state_clear>();
    case state_type::CLEAR_RESULT: return std::make_shared<state_clear_result>();
    case state_type::FAIL: return std::make_shared<state_fail>();
    case state_type::FAIL_RESULT: return std::make_shared<state_fail_result>();
    case state_type::SETTING: return std::make_shared<state_setting>();
    default: return nullptr;
  }
}

}  // namespace ns_scene_pvp_basic
