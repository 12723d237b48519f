// ns_scene_game::enums: the main stage's constants and its states.
#pragma once

namespace ns_scene_game {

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
    BATTLE_BOSS = 9,
    CLEAR = 10,
    FAIL = 11,
    SETTING = 12,
    SCENE_CHANGE = 13,
    END = 14,
  };
};

}  // namespace ns_scene_game
