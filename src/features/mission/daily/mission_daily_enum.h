// ns_mission::daily::mission_daily_enum: the daily missions; the value is also the row's position in
// the daily-mission table.
#pragma once

#include "src/framework/core/enum_table.h"

namespace ns_mission::daily {

class mission_daily_enum {
 public:
  enum class index : int {
    NONE = -1,
    PICK = 0,
    STAGE_CLEAR_1 = 1,
    STAGE_CLEAR_2 = 2,
    STAGE_CLEAR_3 = 3,
    STAGE_CLEAR_4 = 4,
    STAGE_CLEAR_5 = 5,
    DUNGEON_DWARF = 6,
    DUNGEON_FLAME = 7,
    PVP_BASIC = 8,
    PLAY_TIME = 9,
    STAGE_CLEAR_6 = 10,
    STAGE_CLEAR_7 = 11,
    END = 12,
  };
  static constexpr auto INDEX_NAMES = make_enum_table<index>({
      TW_ENUM_ROW(index, PICK),
      TW_ENUM_ROW(index, STAGE_CLEAR_1),
      TW_ENUM_ROW(index, STAGE_CLEAR_2),
      TW_ENUM_ROW(index, STAGE_CLEAR_3),
      TW_ENUM_ROW(index, STAGE_CLEAR_4),
      TW_ENUM_ROW(index, STAGE_CLEAR_5),
      TW_ENUM_ROW(index, DUNGEON_DWARF),
      TW_ENUM_ROW(index, DUNGEON_FLAME),
      TW_ENUM_ROW(index, PVP_BASIC),
      TW_ENUM_ROW(index, PLAY_TIME),
      TW_ENUM_ROW(index, STAGE_CLEAR_6),
      TW_ENUM_ROW(index, STAGE_CLEAR_7),
  });
};

// The binary form names the nested enum as its owner's member.
constexpr const char* nrbf_enum_name(mission_daily_enum::index) { return "ns_mission.daily.mission_daily_enum+index"; }

}  // namespace ns_mission::daily
