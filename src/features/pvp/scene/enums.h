// ns_scene_pvp_basic::enums: the PvP battle's length and its states.
#pragma once

#include "src/framework/core/enum_table.h"

namespace ns_scene_pvp_basic {

// Serves as a scope: the scene's classes reach the battle length and the state types through it.
class enums {
 public:
  // One battle lasts this many seconds of game time.
  static constexpr float TIME = 30.0f;

  // The numbers are not the order of play: a reset starts at SETTING (12), which moves on to
  // MAKE_ENEMY_TEAM (3). NONE also stands for "no particular current state" when a change is asked
  // for.
  enum class state_type : int {
    NONE = -1,
    IDLE = 0,
    BRIDGE = 1,
    MAKE_MY_TEAM = 2,
    MAKE_ENEMY_TEAM = 3,
    MAKE_ETC = 4,
    MOVE = 5,
    READY = 6,
    BATTLE = 7,
    CLEAR = 8,
    CLEAR_RESULT = 9,
    FAIL = 10,
    FAIL_RESULT = 11,
    SETTING = 12,
    END = 13,
  };
};

// Kept in step with the enum by hand: a new state needs its row here as well as its case in
// brain::make_state.
inline constexpr enum_table state_type_names({
    TW_ENUM_ROW(enums::state_type, NONE),
    TW_ENUM_ROW(enums::state_type, IDLE),
    TW_ENUM_ROW(enums::state_type, BRIDGE),
    TW_ENUM_ROW(enums::state_type, MAKE_MY_TEAM),
    TW_ENUM_ROW(enums::state_type, MAKE_ENEMY_TEAM),
    TW_ENUM_ROW(enums::state_type, MAKE_ETC),
    TW_ENUM_ROW(enums::state_type, MOVE),
    TW_ENUM_ROW(enums::state_type, READY),
    TW_ENUM_ROW(enums::state_type, BATTLE),
    TW_ENUM_ROW(enums::state_type, CLEAR),
    TW_ENUM_ROW(enums::state_type, CLEAR_RESULT),
    TW_ENUM_ROW(enums::state_type, FAIL),
    TW_ENUM_ROW(enums::state_type, FAIL_RESULT),
    TW_ENUM_ROW(enums::state_type, SETTING),
    TW_ENUM_ROW(enums::state_type, END),
});

}  // namespace ns_scene_pvp_basic
