// game_enum: constants and small enums that no single feature owns (unit rows, speed bounds,
// grey tints, stat colours, pick delays, the nickname price). The row heights depend on whether
// the raid scene runs, which the scene manager (a later layer) answers through is_raid_scene.
#pragma once

#include "engine/core/color.h"
#include "src/framework/core/decimal.h"

class game_enum {
 public:
  static constexpr const char* TAG = "game_enum";

  static constexpr float UNIT_POS_Y_TOP_NORMAL = -1.302f;
  static constexpr float UNIT_POS_Y_BTM_NORMAL = -2.84f;
  static constexpr float UNIT_POS_Y_MID_NORMAL = -2.071f;
  static constexpr float UNIT_POS_Y_TOP_RAID = -0.0f;
  static constexpr float UNIT_POS_Y_BTM_RAID = -2.3f;
  static constexpr float UNIT_POS_Y_MID_RAID = -1.15f;
  static constexpr float GAME_SPEED_1X = 1.0f;
  static constexpr float GAME_SPEED_5X = 5.0f;
  static constexpr float GAME_SPEED_MIN = 1.0f;
  static constexpr float GAME_SPEED_MAX = 5.0f;
  static constexpr float GRAY_VALUE = 0.57f;
  static constexpr engine::color GRAY{GRAY_VALUE, GRAY_VALUE, GRAY_VALUE, 1.0f};
  static constexpr float GRAY_LITTLE_DEEP_VALUE = 0.35f;
  static constexpr engine::color GRAY_LITTLE_DEEP{GRAY_LITTLE_DEEP_VALUE, GRAY_LITTLE_DEEP_VALUE,
                                                  GRAY_LITTLE_DEEP_VALUE, 1.0f};
  static constexpr float GRAY_DEEP_VALUE = 0.2f;
  static constexpr engine::color GRAY_DEEP{GRAY_DEEP_VALUE, GRAY_DEEP_VALUE, GRAY_DEEP_VALUE, 1.0f};
  static constexpr float GRAY_ALPHA = 0.6f;
  static constexpr float BOSS_BATTLE_DURATION = 30.0f;
  static constexpr float BATTLE_OFF_VS_OFF_INTERNAL = 5.0f;
  static constexpr const char* STR_COLOR_STAT_UP = "#3D3C38";
  static constexpr const char* STR_COLOR_STAT_UP2 = "#FFCC00";
  static constexpr const char* STR_COLOR_STAT_DOWN = "#FF0000";
  static constexpr int GAME_SPEED_BUFF_AD_SEC = 1800;
  static constexpr int GAME_SPEED_BUFF_BUY_SEC = 7200;
  static constexpr int RANKING_LOAD_COUNT_ONE_TIME = 20;
  static constexpr float PICK_BRIGHT_TIME = 1.0f;
  static constexpr float PICK_DELAY = 1.3f;
  static constexpr float PICK_DELAY_SHORT = 0.8f;
  static constexpr int TICK_SEC_GAP = 10000000;  // ticks of 100 ns in one second
  static constexpr int DISPATCH_DELAY_FRAME = 1;
  // ns_goods::goods_enum::goods_type::STAR_STONE; the goods enum lives in the player layer.
  static constexpr int NICKNAME_CHANGE_COST_TYPE = 1;
  static constexpr int NICKNAME_CHANGE_COST = 500;
  // 100.0, carrying its one decimal place.
  static inline const decimal GOLD_MIN = *decimal::from_bits(1000, 0, 0, 1u << 16);

  enum class state : int { INTRO = 0, BATTLE = 1 };
  enum class text_type : int { START = 0, CLEAR = 1, FAIL = 2, VS_APPEAR = 3, VS_START = 4, WIN = 5, LOSE = 6, GAME_END = 7 };
  enum class server_type : int { KR = 0, US = 1 };
  enum class berserker_state : int { START = 0, END = 1 };
  enum class boss_battle_type : int { AUTO = 0, SEMI_AUTO = 1, MANUAL = 2 };

  static float UNIT_POS_Y_TOP() { return raid() ? UNIT_POS_Y_TOP_RAID : UNIT_POS_Y_TOP_NORMAL; }
  static float UNIT_POS_Y_MID() { return raid() ? UNIT_POS_Y_MID_RAID : UNIT_POS_Y_MID_NORMAL; }
  static float UNIT_POS_Y_BTM() { return raid() ? UNIT_POS_Y_BTM_RAID : UNIT_POS_Y_BTM_NORMAL; }

 private:
  // The current scene is the raid (the scene manager's answer; no scene manager: no raid).
  static bool raid();
};
