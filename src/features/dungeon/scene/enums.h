// ns_scene_dungeon::enums: what the four dungeon battle scenes share: the camera's enemy ratio and
// the numbers of their states. Each dungeon's own enums (ns_scene_dungeon_dwarf::enums, ...) derive
// from it and add the dungeon's time limit, so every dungeon names its states the same way. SETTING
// is 9 here: the numbers differ from the main stage's.
#pragma once

#include "src/framework/core/enum_table.h"

namespace ns_scene_dungeon {

class enums {
 public:
  static constexpr float MONSTER_POS_RATIO = 0.7f;

  enum class state_type : int {
    NONE = -1,
    IDLE = 0,
    BRIDGE = 1,
    CHAPTER_LOAD = 2,
    CHAPTER_CHANGE = 3,
    MAKE_MY_TEAM = 4,
    MAKE_ENEMY_TEAM = 5,
    MAKE_ETC = 6,
    READY = 7,
    BATTLE = 8,
    SETTING = 9,
    CLEAR = 10,
    FAIL = 11,
    RESULT = 12,
    SCENE_CHANGE = 13,
    END = 14,
  };
};

inline constexpr enum_table dungeon_state_type_names({
    TW_ENUM_ROW(enums::state_type, NONE),
    TW_ENUM_ROW(enums::state_type, IDLE),
    TW_ENUM_ROW(enums::state_type, BRIDGE),
    TW_ENUM_ROW(enums::state_type, CHAPTER_LOAD),
    TW_ENUM_ROW(enums::state_type, CHAPTER_CHANGE),
    TW_ENUM_ROW(enums::state_type, MAKE_MY_TEAM),
    TW_ENUM_ROW(enums::state_type, MAKE_ENEMY_TEAM),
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

}  // namespace ns_scene_dungeon
