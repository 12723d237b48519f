// ns_scene_raid_nightcat::enums: the night cat raid battle's constants and its states.
#pragma once

#include "src/framework/core/enum_table.h"

namespace ns_scene_raid_nightcat {

class enums {
 public:
  // The length of one attempt, in seconds of battle time.
  static constexpr float TIME = 60.0f;
  // Where the first battle's boss is handed its x: this share of the way across the camera view.
  static constexpr float MONSTER_POS_RATIO = 0.7f;

  enum class state_type : int {
    NONE = -1,
    IDLE = 0,
    BRIDGE = 1,
    MAKE_MY_TEAM = 2,
    MAKE_ENEMY_TEAM = 3,
    MAKE_OTHER_TEAM = 4,
    MAKE_ETC = 5,
    READY = 6,
    BATTLE = 7,
    SETTING = 8,
    CLEAR = 9,
    FAIL = 10,
    RESULT = 11,
    SCENE_CHANGE = 12,
    END = 13,
  };
};

inline constexpr enum_table state_type_names({
    TW_ENUM_ROW(enums::state_type, NONE),
    TW_ENUM_ROW(enums::state_type, IDLE),
    TW_ENUM_ROW(enums::state_type, BRIDGE),
    TW_ENUM_ROW(enums::state_type, MAKE_MY_TEAM),
    TW_ENUM_ROW(enums::state_type, MAKE_ENEMY_TEAM),
    TW_ENUM_ROW(enums::state_type, MAKE_OTHER_TEAM),
    TW_ENUM_ROW(enums::state_type, MAKE_ETC),
    TW_ENUM_ROW(enums::state_type, READY),
    TW_ENUM_ROW(enums::state_type, BATTLE),
    TW_ENUM_ROW(enums::state_type, SETTING),
    TW_ENUM_ROW(enums::state_type, CLEAR),
    TW_ENUM_ROW(enums::state_type, FAIL),
    TW_ENUM_ROW(enums::state_type, RESULT),
    TW_ENUM_ROW(enums::state_type, SCENE_CHANGE),
    TW_ENUM_ROW(enums::state_type, END),
});

}  // namespace ns_scene_raid_nightcat
