// The rows of the own profile's four value pages (STAT, PROPERTY, BERSERKER, RECORD): each page's
// row kinds, with the title and the value text a row shows for the player's hero and team.
#pragma once

#include <string>

#include "src/framework/core/enum_table.h"
#include "src/services/game/team_enum.h"

namespace ns_unit::hero {
// Only declared here, because the value functions take the hero by pointer; code that reads the
// hero's members needs the full header as well.
class hero_info;
}  // namespace ns_unit::hero

namespace ns_profile::manage {

using team_type = ns_team::team_enum::team_type;

namespace stat {
// Row kinds of the first page. The rows run without a gap from 0 to 12, so END = 13 is also their
// number, and NONE lies just below the first row. A new row goes before END, and END moves up by
// one. Each page has its own TYPE in its own namespace: 0 is STAT_DPS here but PLAY_TIME in
// record, so an int must be cast to the TYPE of the page it belongs to.
enum class TYPE : int {
  NONE = -1,
  STAT_DPS = 0,
  STAT_ATTACK = 1,
  STAT_ATTACK_SPEED = 2,
  STAT_CRITICAL_RATIO = 3,
  STAT_CRITICAL_PROB = 4,
  STAT_HP = 5,
  STAT_MP = 6,
  STAT_HIT = 7,
  STAT_DODGE = 8,
  STAT_MOVE_SPEED = 9,
  DAMAGE_ADD_BOSS = 10,
  DAMAGE_ADD_VORUN = 11,
  GOLD_BUFF = 12,
  END = 13,
};
// Lists every enumerator, NONE and END included. It is written by hand, so a row kind added to
// TYPE needs an entry here too.
inline constexpr auto TYPE_NAMES = make_enum_table<TYPE>({
    TW_ENUM_ROW(TYPE, NONE), TW_ENUM_ROW(TYPE, STAT_DPS), TW_ENUM_ROW(TYPE, STAT_ATTACK),
    TW_ENUM_ROW(TYPE, STAT_ATTACK_SPEED), TW_ENUM_ROW(TYPE, STAT_CRITICAL_RATIO), TW_ENUM_ROW(TYPE, STAT_CRITICAL_PROB),
    TW_ENUM_ROW(TYPE, STAT_HP), TW_ENUM_ROW(TYPE, STAT_MP), TW_ENUM_ROW(TYPE, STAT_HIT), TW_ENUM_ROW(TYPE, STAT_DODGE),
    TW_ENUM_ROW(TYPE, STAT_MOVE_SPEED), TW_ENUM_ROW(TYPE, DAMAGE_ADD_BOSS), TW_ENUM_ROW(TYPE, DAMAGE_ADD_VORUN),
    TW_ENUM_ROW(TYPE, GOLD_BUFF), TW_ENUM_ROW(TYPE, END),
});
std::string str_title(TYPE in_type);
// The four pages declare str_title and str_value in the same form, and the namespace alone picks
// the page. A changed parameter here has to be changed in the other three as well.
std::string str_value(TYPE in_type, const ns_unit::hero::hero_info* in_hero_info, team_type in_team);
}  // namespace stat

namespace property {
// Two general rows, then two blocks of six elements, 2 to 7 and 8 to 13; END = 14 is the number of
// rows.
enum class TYPE : int {
  NONE = -1,
  // This row and the next name no element of their own. Theirs depends on the team, which is why
  // get_property_symbol takes a team and the other three lookups do not.
  PROPERTY_ATTACK = 0,
  PROPERTY_DEFENSE = 1,
  DAMAGE_ADD_PROPERTY_WATER = 2,
  DAMAGE_ADD_PROPERTY_FIRE = 3,
  DAMAGE_ADD_PROPERTY_LAND = 4,
  DAMAGE_ADD_PROPERTY_WIND = 5,
  DAMAGE_ADD_PROPERTY_BRIGHT = 6,
  DAMAGE_ADD_PROPERTY_DARKNESS = 7,
  // The second block keeps the element order of the first, so the two rows of one element are 6
  // apart: FIRE is 3 and 9, DARKNESS 7 and 13. An element inserted in one block only would break
  // that distance.
  DAMAGE_SUB_PROPERTY_WATER = 8,
  DAMAGE_SUB_PROPERTY_FIRE = 9,
  DAMAGE_SUB_PROPERTY_LAND = 10,
  DAMAGE_SUB_PROPERTY_WIND = 11,
  DAMAGE_SUB_PROPERTY_BRIGHT = 12,
  DAMAGE_SUB_PROPERTY_DARKNESS = 13,
  END = 14,
};
inline constexpr auto TYPE_NAMES = make_enum_table<TYPE>({
    TW_ENUM_ROW(TYPE, NONE), TW_ENUM_ROW(TYPE, PROPERTY_ATTACK), TW_ENUM_ROW(TYPE, PROPERTY_DEFENSE),
    TW_ENUM_ROW(TYPE, DAMAGE_ADD_PROPERTY_WATER), TW_ENUM_ROW(TYPE, DAMAGE_ADD_PROPERTY_FIRE),
    TW_ENUM_ROW(TYPE, DAMAGE_ADD_PROPERTY_LAND), TW_ENUM_ROW(TYPE, DAMAGE_ADD_PROPERTY_WIND),
    TW_ENUM_ROW(TYPE, DAMAGE_ADD_PROPERTY_BRIGHT), TW_ENUM_ROW(TYPE, DAMAGE_ADD_PROPERTY_DARKNESS),
    TW_ENUM_ROW(TYPE, DAMAGE_SUB_PROPERTY_WATER), TW_ENUM_ROW(TYPE, DAMAGE_SUB_PROPERTY_FIRE),
    TW_ENUM_ROW(TYPE, DAMAGE_SUB_PROPERTY_LAND), TW_ENUM_ROW(TYPE, DAMAGE_SUB_PROPERTY_WIND),
    TW_ENUM_ROW(TYPE, DAMAGE_SUB_PROPERTY_BRIGHT), TW_ENUM_ROW(TYPE, DAMAGE_SUB_PROPERTY_DARKNESS),
    TW_ENUM_ROW(TYPE, END),
});
// The element a row stands for (its symbol): 0..5, or -1 outside the ranges.
int get_property_add(TYPE in_type);
int get_property_sub(TYPE in_type);
int get_property_all(TYPE in_type);
// The element of the row's symbol: the attack or defence element for the first two rows.
int get_property_symbol(TYPE in_type, team_type in_team);
std::string str_title(TYPE in_type);
std::string str_value(TYPE in_type, const ns_unit::hero::hero_info* in_hero_info, team_type in_team);
}  // namespace property

namespace berserker {
// Six rows, 0 to 5, numbered on the same plan as the other pages, with END = 6 as their count.
enum class TYPE : int {
  NONE = -1,
  EQUIP = 0,
  BUFF_ATTACK = 1,
  BUFF_ATTACK_SPEED = 2,
  BUFF_MOVE_SPEED = 3,
  CHARGE = 4,
  TIME = 5,
  END = 6,
};
inline constexpr auto TYPE_NAMES = make_enum_table<TYPE>({
    TW_ENUM_ROW(TYPE, NONE), TW_ENUM_ROW(TYPE, EQUIP), TW_ENUM_ROW(TYPE, BUFF_ATTACK),
    TW_ENUM_ROW(TYPE, BUFF_ATTACK_SPEED), TW_ENUM_ROW(TYPE, BUFF_MOVE_SPEED), TW_ENUM_ROW(TYPE, CHARGE),
    TW_ENUM_ROW(TYPE, TIME), TW_ENUM_ROW(TYPE, END),
});
std::string str_title(TYPE in_type);
std::string str_value(TYPE in_type, const ns_unit::hero::hero_info* in_hero_info, team_type in_team);
}  // namespace berserker

namespace record {
// Fifteen rows, 0 to 14, with END = 15 as their count. DWARF and FLAME have a PLAY row followed by
// a SWEEP row, 8 and 9, 10 and 11; VORUN has a PLAY row only, so the dungeon rows cannot be walked
// in steps of two up to the PvP rows.
enum class TYPE : int {
  NONE = -1,
  PLAY_TIME = 0,
  PICK_COUNT_SOLDIER = 1,
  PICK_COUNT_WEAPON = 2,
  PICK_COUNT_ACC = 3,
  PICK_COUNT_TROPHY = 4,
  HUNT_MONSTER = 5,
  HUNT_BOSS = 6,
  HUNT_VORUN = 7,
  PLAY_DUNGEON_DWARF = 8,
  SWEEP_DUNGEON_DWARF = 9,
  PLAY_DUNGEON_FLAME = 10,
  SWEEP_DUNGEON_FLAME = 11,
  PLAY_DUNGEON_VORUN = 12,
  PLAY_PVP_BASIC = 13,
  WIN_PVP_BASIC = 14,
  END = 15,
};
inline constexpr auto TYPE_NAMES = make_enum_table<TYPE>({
    TW_ENUM_ROW(TYPE, NONE), TW_ENUM_ROW(TYPE, PLAY_TIME), TW_ENUM_ROW(TYPE, PICK_COUNT_SOLDIER),
    TW_ENUM_ROW(TYPE, PICK_COUNT_WEAPON), TW_ENUM_ROW(TYPE, PICK_COUNT_ACC), TW_ENUM_ROW(TYPE, PICK_COUNT_TROPHY),
    TW_ENUM_ROW(TYPE, HUNT_MONSTER), TW_ENUM_ROW(TYPE, HUNT_BOSS), TW_ENUM_ROW(TYPE, HUNT_VORUN),
    TW_ENUM_ROW(TYPE, PLAY_DUNGEON_DWARF), TW_ENUM_ROW(TYPE, SWEEP_DUNGEON_DWARF),
    TW_ENUM_ROW(TYPE, PLAY_DUNGEON_FLAME), TW_ENUM_ROW(TYPE, SWEEP_DUNGEON_FLAME),
    TW_ENUM_ROW(TYPE, PLAY_DUNGEON_VORUN), TW_ENUM_ROW(TYPE, PLAY_PVP_BASIC), TW_ENUM_ROW(TYPE, WIN_PVP_BASIC),
    TW_ENUM_ROW(TYPE, END),
});
std::string str_title(TYPE in_type);
// The record rows need no hero; the parameters keep the pages' one form.
std::string str_value(TYPE in_type, const ns_unit::hero::hero_info* in_hero_info, team_type in_team);
}  // namespace record

}  // namespace ns_profile::manage
