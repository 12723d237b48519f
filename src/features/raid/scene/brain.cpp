/*
 * Supplies the raid battle's state machine with its states: init passes the scene to the shared
 * base, and make_state turns a state type into a new state object.
 */
#include "src/features/raid/scene/brain.h"

#include "src/features/raid/scene/scene_raid_nightcat.h"
#include "src/features/raid/scene/states.h"

namespace ns_scene_raid_nightcat {

// The constructor calls this, and a virtual call made there stops at this class: an override in a
// further derived class would not run at that point.
void brain::init(ns_scene_ingame::scene_ingame_abstract* in_scene) { init_states(in_scene); }

brain::state_ptr brain::make_state(state_type in_type) {
  switch (in_type) {
    case state_type::IDLE: return std::make_shared<state_idle>();
    case state_type::BRIDGE: return std::make_shared<state_bridge>();
    case state_type::MAKE_MY_TEAM: return std::make_shared<state_make_my_team>();
    case state_type::MAKE_ENEMY_TEAM: return std::make_shared<state_make_enemy_team>();
    case state_type::MAKE_OTHER_TEAM: return std::make_shared<state_make_other_team>();
    case state_type::MAKE_ETC: return std::make_shared<state_make_etc>();
    case state_type::READY: return std::make_shared<state_ready>();
    case state_type::BATTLE: return std::make_shared<state_battle>();
    case state_type::SETTING: return std::make_shared<state_setting>();
    case state_type::CLEAR: return std::make_shared<state_clear>();
    case state_type::FAIL: return std::make_shared<state_fail>();
    case state_type::RESULT: return std::make_shared<state_result>();
    case state_type::SCENE_CHANGE: return std::make_shared<state_scene_change>();
    // NONE and END mark the range and have no class, so they give null. A state type added to the
    // enum needs its case above, or it ends here too.
    default: return nullptr;
  }
}

}  // namespace ns_scene_raid_nightcat
