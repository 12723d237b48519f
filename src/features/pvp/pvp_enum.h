// ns_pvp::pvp_enum: the PvP modes and the constants the PvP screens, requests and battle share:
// the key and reward of a mode, its unlock point, the two deck sets of the PvP scene, the colours
// of a win and a loss, and the codes the server and the failure popups use.
#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "src/framework/core/enum_table.h"
#include "src/model/player/goods_enum.h"

namespace ns_pvp {

class pvp_enum {
 public:
  using goods_type = ns_goods::goods_enum::goods_type;
  // What the BASIC mode pays (shown on its entry in the dungeon select popup) and what a battle
  // spends.
  static constexpr goods_type REWARD_INDEX_BASIC = goods_type::STAR_STONE;
  static constexpr goods_type KEY_INDEX_BASIC = goods_type::KEY_PVP_BASIC;
  // BASIC opens once the last stage of the chapter before this one is cleared on this level.
  static constexpr int NEED_LV_BASIC = 1;
  static constexpr int NEED_CHAPTER_BASIC = 3;
  // The PvP scene's equipment, party and badge sets: the one that attacks, the one that defends.
  static constexpr int SET_INDEX_ATTACK = 0;
  static constexpr int SET_INDEX_DEFENSE = 1;
  static constexpr std::string_view STR_COLOR_WIN = "#FFFFFF";
  static constexpr std::string_view STR_COLOR_LOSE = "#FF0000";
  static constexpr engine::color COLOR_WIN{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr engine::color COLOR_LOSE{1.0f, 0.0f, 0.0f, 1.0f};

  enum class index : int {
    NONE = -1,
    BASIC = 0,
    END = 1,
  };
  enum class battle_result : int {
    LOSE = 0,
    WIN = 1,
  };
  // Whether the player attacked or was attacked.
  enum class attack_type : int {
    DEFENSE = 0,
    ATTACK = 1,
  };
  // The player's score against the opponent's: smaller, equal or bigger.
  enum class score_sub_type : int {
    MY_SCORE_SMALL = 0,
    MY_SCORE_DRAW = 1,
    MY_SCORE_BIG = 2,
  };
  // Why a PvP start failed before the battle scene (the number the "PVP_FAIL" text shows).
  enum class ERROR : int {
    MAINTENANCE = 0,
    VERSION = 1,
    FIND_ENEMY = 2,
    ENEMY_INFO = 3,
  };
};

inline constexpr enum_table pvp_index_names({
    TW_ENUM_ROW(pvp_enum::index, NONE),
    TW_ENUM_ROW(pvp_enum::index, BASIC),
    TW_ENUM_ROW(pvp_enum::index, END),
});
inline constexpr enum_table pvp_battle_result_names({
    TW_ENUM_ROW(pvp_enum::battle_result, LOSE),
    TW_ENUM_ROW(pvp_enum::battle_result, WIN),
});
inline constexpr enum_table pvp_attack_type_names({
    TW_ENUM_ROW(pvp_enum::attack_type, DEFENSE),
    TW_ENUM_ROW(pvp_enum::attack_type, ATTACK),
});
inline constexpr enum_table pvp_score_sub_type_names({
    TW_ENUM_ROW(pvp_enum::score_sub_type, MY_SCORE_SMALL),
    TW_ENUM_ROW(pvp_enum::score_sub_type, MY_SCORE_DRAW),
    TW_ENUM_ROW(pvp_enum::score_sub_type, MY_SCORE_BIG),
});
inline constexpr enum_table pvp_error_names({
    TW_ENUM_ROW(pvp_enum::ERROR, MAINTENANCE),
    TW_ENUM_ROW(pvp_enum::ERROR, VERSION),
    TW_ENUM_ROW(pvp_enum::ERROR, FIND_ENEMY),
    TW_ENUM_ROW(pvp_enum::ERROR, ENEMY_INFO),
});

}  // namespace ns_pvp

namespace ns_pvp_basic {

class pvp_basic_enum {
 public:
  // The score the rule page's help text names as the starting score.
  static constexpr int DEFAULT_SCORE = 1000;
  // The attack count a reward needs (the lobby colours a smaller count red).
  static constexpr int REWARD_ENABLE_ATTACK_COUNT = 1;
  // The number the lobby's attack help text shows.
  static constexpr int ATTACK_DIVIDE_RATIO = 500;
  // Why the enable request was sent: a lobby refresh or the start button.
  enum class ENABLE_SEND_TYPE : int {
    REFRESH = 0,
    BATTLE_START = 1,
  };
};

inline constexpr enum_table enable_send_type_names({
    TW_ENUM_ROW(pvp_basic_enum::ENABLE_SEND_TYPE, REFRESH),
    TW_ENUM_ROW(pvp_basic_enum::ENABLE_SEND_TYPE, BATTLE_START),
});

}  // namespace ns_pvp_basic
