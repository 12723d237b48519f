// ns_mission::daily::mission_daily_enum: the daily missions; the value is also the row's position in
// the daily-mission table.
#pragma once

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
};

}  // namespace ns_mission::daily
