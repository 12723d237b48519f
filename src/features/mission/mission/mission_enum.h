// ns_mission::mission::mission_enum: the repeatable missions (the value is also the row's position
// in the mission table) and how a report changes a mission's progress.
#pragma once

#include "src/framework/core/enum_table.h"

namespace ns_mission::mission {

class mission_enum {
 public:
  enum class index : int {
    NONE = -1,
    HUNT_MONSTER = 0,
    HUNT_VORUN = 1,
    PICK_SOLDIER = 2,
    PICK_WEAPON = 3,
    PICK_ACC = 4,
    PICK_TROPHY = 5,
    LEVELUP_HERO = 6,
    LEVELUP_SOLDIER = 7,
    LEVELUP_EQUIPMENT = 8,
    LEVELUP_TROPHY = 9,
    LEVELUP_COLLECTION = 10,
    PLAY_DUNGEON = 11,
    PLAY_PVP_BASIC = 12,
    END = 13,
  };
  static constexpr auto INDEX_NAMES = make_enum_table<index>({
      TW_ENUM_ROW(index, HUNT_MONSTER),
      TW_ENUM_ROW(index, HUNT_VORUN),
      TW_ENUM_ROW(index, PICK_SOLDIER),
      TW_ENUM_ROW(index, PICK_WEAPON),
      TW_ENUM_ROW(index, PICK_ACC),
      TW_ENUM_ROW(index, PICK_TROPHY),
      TW_ENUM_ROW(index, LEVELUP_HERO),
      TW_ENUM_ROW(index, LEVELUP_SOLDIER),
      TW_ENUM_ROW(index, LEVELUP_EQUIPMENT),
      TW_ENUM_ROW(index, LEVELUP_TROPHY),
      TW_ENUM_ROW(index, LEVELUP_COLLECTION),
      TW_ENUM_ROW(index, PLAY_DUNGEON),
      TW_ENUM_ROW(index, PLAY_PVP_BASIC),
  });

  // ADD: the reported value is added; SET: it replaces the progress when higher.
  enum class add_type : int { NONE = -1, ADD = 0, SET = 1 };
  static constexpr auto ADD_TYPE_NAMES = make_enum_table<add_type>({
      TW_ENUM_ROW(add_type, ADD),
      TW_ENUM_ROW(add_type, SET),
  });
};

// The binary form names the nested enum as its owner's member.
constexpr const char* nrbf_enum_name(mission_enum::index) { return "ns_mission.mission.mission_enum+index"; }

}  // namespace ns_mission::mission
