/*
 * Supplies the titles and values of the four value pages, with one namespace per page and the same
 * pair of functions in each. The kind arrives as a cast row number, so one that is not handled
 * gives an empty string instead of failing. Values are read from the hero's stats and abilities
 * and from the game's managers at the moment of the call, and nothing is kept here. The helpers at
 * the top turn a missing hero, stat set or ability container into null or 0, which spares the
 * callers separate checks.
 */
#include "src/features/profile/ui/manage/profile_rows.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

#include "src/features/berserker/berserker_mgr.h"
#include "src/features/berserker_equip/berserker_equip_info_mgr.h"
#include "src/features/dungeon/dungeon_enum.h"
#include "src/features/dungeon/dungeon_mgr.h"
#include "src/features/pvp/pvp_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/objects/berserker/berserker_cooltime_mgr.h"
#include "src/model/battle/objects/berserker/berserker_mode_mgr.h"
#include "src/model/battle/rules/ability/ability_container.h"
#include "src/model/battle/rules/converter_property_damage_add_ability_mgr.h"
#include "src/model/battle/rules/converter_property_damage_sub_ability_mgr.h"
#include "src/model/battle/rules/property/property_mgr.h"
#include "src/model/battle/rules/stat/stat_mgr.h"
#include "src/model/battle/scene_game/game_data.h"
#include "src/model/battle/unit/hero/hero_info.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/player/record_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/time_mgr.h"

namespace ns_profile::manage {

namespace {

using stat_index = ns_unit::stat_enum::index;
using property_index = ns_property::property_enum::index;
using ability_index = ns_ability::ability_enum::index;

// A value rounded to in_decimals places, as the shortest decimal text that reads back the same.
std::string str_decimal(float in_value, int in_decimals) {
  // With 2 decimals, 1.256 becomes 125.6, then 126, then 1.26. Working in double matters: 0.1f
  // widens to 0.10000000149, and rounding it in double brings it back to 0.1, so the stray digits
  // are not printed. Trailing zeros do not appear either, so 2.0 gives "2".
  const double scale = std::pow(10.0, in_decimals);
  const double rounded = std::round(static_cast<double>(in_value) * scale) / scale;
  // The shortest form of a double needs at most 24 characters, so 32 are enough.
  std::array<char, 32> buf{};
  const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), rounded);
  return ec == std::errc() ? std::string(buf.data(), end) : std::string();
}

std::string lower(std::string in_str) {
  // A char can be negative for bytes above 127, which std::tolower does not accept, hence the step
  // through unsigned char. The text is changed byte by byte, so this suits units in plain letters.
  for (char& c : in_str) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return in_str;
}

std::string percent(float in_value) { return util_mgr::instance().str_percent(in_value, true); }

const ns_unit::unit_stat* stats_of(const ns_unit::hero::hero_info* in_hero) {
  // Covers both a missing hero and a hero without stats, so callers test one pointer.
  return in_hero ? in_hero->stat() : nullptr;
}

float ability_ratio(const ns_unit::hero::hero_info* in_hero, ability_index in_ability) {
  const ns_ability::ability_container* abilities = in_hero ? in_hero->ability_data() : nullptr;
  // A missing container counts as 0, which is harmless where the result is added to another ratio.
  return abilities ? abilities->get_ratio(in_ability, true) : 0.0f;
}

std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }
std::string text_with(const char* in_key, const std::string& in_value) {
  // Fills placeholder 0 of the text, so one sentence pattern can serve several names.
  return lang_mgr::fill_placeholder(text(in_key), 0, in_value);
}

}  // namespace

// --- STAT ---

namespace stat {

namespace {

// Kinds that are not hero stats, such as the damage bonuses and the gold buff, map to NONE. A new
// stat kind needs a line here as well as in str_value, or its title stays empty.
stat_index stat_of(TYPE in_type) {
  switch (in_type) {
    case TYPE::STAT_DPS: return stat_index::DPS;
    case TYPE::STAT_ATTACK: return stat_index::ATTACK;
    case TYPE::STAT_ATTACK_SPEED: return stat_index::ATTACK_SPEED;
    case TYPE::STAT_CRITICAL_RATIO: return stat_index::CRITICAL_RATIO;
    case TYPE::STAT_CRITICAL_PROB: return stat_index::CRITICAL_PROB;
    case TYPE::STAT_HP: return stat_index::HP;
    case TYPE::STAT_MP: return stat_index::MP;
    case TYPE::STAT_HIT: return stat_index::HIT;
    case TYPE::STAT_DODGE: return stat_index::DODGE;
    case TYPE::STAT_MOVE_SPEED: return stat_index::MOVE_SPEED;
    default: return stat_index::NONE;
  }
}

}  // namespace

std::string str_title(TYPE in_type) {
  switch (in_type) {
    case TYPE::DAMAGE_ADD_BOSS: return text("STAT_DAMAGE_ADD_BOSS");
    case TYPE::DAMAGE_ADD_VORUN: return text("STAT_DAMAGE_ADD_VORUN");
    case TYPE::GOLD_BUFF: return text("RECORD_GOLD_BUFF");
    // DPS has a stat index too, but its title is taken from the text table, so it is caught before
    // the general lookup.
    case TYPE::STAT_DPS: return text("DPS");
    default: {
      const stat_index s = stat_of(in_type);
      return s == stat_index::NONE ? "" : ns_unit::stat_mgr::instance().str_name(s);
    }
  }
}

std::string str_value(TYPE in_type, const ns_unit::hero::hero_info* in_hero_info, team_type) {
  const ns_unit::unit_stat* values = stats_of(in_hero_info);
  // Applies to the whole page: without stats even the gold buff is blank, although its value does
  // not come from the hero.
  if (!values) return "";
  const ns_unit::stat_mgr& stats = ns_unit::stat_mgr::instance();
  switch (in_type) {
    case TYPE::STAT_DPS:
    case TYPE::STAT_ATTACK:
    case TYPE::STAT_HP: {
      // DPS is a new number, attack over the attack interval; none for an interval of 0 or less.
      const auto value = values->get_stat_value_infinity(stat_of(in_type));
      return value ? value->ToString() : "";
    }
    case TYPE::STAT_ATTACK_SPEED:
      // Two decimals followed directly by the unit in lower case, so 1.256 reads as 1.26 and the
      // unit.
      return str_decimal(values->get_stat_value_for_viewing(stat_index::ATTACK_SPEED), 2) +
             lower(text("TIME_SEC_BRIEF"));
    case TYPE::STAT_CRITICAL_RATIO: {
      // The damage of a critical hit, not the ratio.
      const auto attack = values->get_stat_value_infinity(stat_index::ATTACK);
      if (!attack) return "";
      // The multiplication works in place, so it is done on a copy and the hero's attack keeps its
      // value. An attack of 200 with a ratio of 0.5 is multiplied by 1.5 and shows 300.
      lib_infinity_number::infinity_number damage(*attack);
      damage.multiply(values->get_stat_value(stat_index::CRITICAL_RATIO) + 1.0f, true);
      return damage.ToString();
    }
    case TYPE::STAT_CRITICAL_PROB:
    case TYPE::STAT_MP:
    case TYPE::STAT_HIT:
    case TYPE::STAT_DODGE:
      // The stat manager picks the format for each stat, so these kinds can share one line.
      return stats.str_stat(stat_of(in_type), values->get_stat_value_for_viewing(stat_of(in_type)), false);
    case TYPE::STAT_MOVE_SPEED:
      return str_decimal(values->get_stat_value_for_viewing(stat_index::MOVE_SPEED), 2);
    case TYPE::DAMAGE_ADD_BOSS: return percent(ability_ratio(in_hero_info, ability_index::ATK_DAMAGE_ADD_BOSS));
    case TYPE::DAMAGE_ADD_VORUN: return percent(ability_ratio(in_hero_info, ability_index::ATK_DAMAGE_ADD_VORUN));
    // The gold bonus comes from the game data, not from the hero's abilities as the two rows above
    // do.
    case TYPE::GOLD_BUFF: return percent(ns_scene_game::game_data::gold_add_ratio());
    default: return "";
  }
}

}  // namespace stat

// --- PROPERTY ---

namespace property {

int get_property_add(TYPE in_type) {
  const int t = static_cast<int>(in_type);
  // Kinds 2 to 7 are the damage bonuses against elements 0 to 5, so kind 4 gives element 2. The
  // numbers are fixed here, so moving entries of TYPE shifts the elements.
  return t >= 2 && t <= 7 ? t - 2 : -1;
}

int get_property_sub(TYPE in_type) {
  const int t = static_cast<int>(in_type);
  // The six kinds after those are the reductions, again for elements 0 to 5, so kind 10 gives
  // element 2.
  return t >= 8 && t <= 13 ? t - 8 : -1;
}

int get_property_all(TYPE in_type) {
  const int t = static_cast<int>(in_type);
  // Both groups hold six kinds side by side, so the remainder finds the element in either: kind 4
  // gives 2 % 6 = 2 and kind 10 gives 8 % 6 = 2.
  return t >= 2 && t <= 13 ? (t - 2) % 6 : -1;
}

int get_property_symbol(TYPE in_type, team_type in_team) {
  const ns_unit::hero::hero_mgr& heroes = ns_unit::hero::hero_mgr::instance();
  // The first two rows show whichever element the team has now, so their symbol can change between
  // redraws; the other rows have a fixed one. A negative result hides the symbol in
  // value_item::refresh.
  if (in_type == TYPE::PROPERTY_ATTACK) return static_cast<int>(heroes.get_property_attack(in_team));
  if (in_type == TYPE::PROPERTY_DEFENSE) return static_cast<int>(heroes.get_property_defense(in_team));
  return get_property_all(in_type);
}

std::string str_title(TYPE in_type) {
  const ns_property::property_mgr& properties = ns_property::property_mgr::instance();
  if (in_type == TYPE::PROPERTY_ATTACK) return text("PROPERTY_ATK");
  if (in_type == TYPE::PROPERTY_DEFENSE) return text("PROPERTY_DEF");
  // The two ranges do not overlap and -1 means outside, so at most one of these branches is taken.
  if (const int add = get_property_add(in_type); add >= 0) {
    return text_with("STAT_PROPERTY_TITLE", properties.str_name(static_cast<property_index>(add)));
  }
  if (const int sub = get_property_sub(in_type); sub >= 0) {
    return text_with("STAT_PROPERTY_SUB_TITLE", properties.str_name(static_cast<property_index>(sub)));
  }
  return "";
}

std::string str_value(TYPE in_type, const ns_unit::hero::hero_info* in_hero_info, team_type in_team) {
  const ns_property::property_mgr& properties = ns_property::property_mgr::instance();
  const ns_unit::hero::hero_mgr& heroes = ns_unit::hero::hero_mgr::instance();
  if (in_type == TYPE::PROPERTY_ATTACK) return properties.str_name(heroes.get_property_attack(in_team));
  if (in_type == TYPE::PROPERTY_DEFENSE) return properties.str_name(heroes.get_property_defense(in_team));
  if (const int add = get_property_add(in_type); add >= 0) {
    const auto against = static_cast<property_index>(add);
    const ability_index ability = converter_property_damage_add_ability_mgr::instance().get_ability_index(against);
    // An element without a matching ability leaves the row blank, even if the element bonus alone
    // would not be 0.
    if (ability == ability_index::NONE) return "";
    // Adds the bonus of the team's attack element against this element to the hero's own ability.
    // A bonus of 0.2 and an ability of 0.15 make 0.35 before formatting. Without a hero the first
    // part still shows.
    return percent(properties.calc_buff_ratio(heroes.get_property_attack(in_team), against) +
                   ability_ratio(in_hero_info, ability));
  }
  if (const int sub = get_property_sub(in_type); sub >= 0) {
    const ability_index ability =
        converter_property_damage_sub_ability_mgr::instance().get_ability_index(static_cast<property_index>(sub));
    if (ability == ability_index::NONE) return "";
    // A reduction has no part that depends on the team's element, so the ability ratio stands
    // alone.
    return percent(ability_ratio(in_hero_info, ability));
  }
  return "";
}

}  // namespace property

// --- BERSERKER ---

namespace berserker {

std::string str_title(TYPE in_type) {
  switch (in_type) {
    case TYPE::EQUIP: return text("EQUIP");
    case TYPE::BUFF_ATTACK: return text("BERSERKER_BUFF_ATTACK");
    case TYPE::BUFF_ATTACK_SPEED: return text("BERSERKER_BUFF_ATTACK_SPEED");
    case TYPE::BUFF_MOVE_SPEED: return text("BERSERKER_BUFF_MOVE_SPEED");
    case TYPE::CHARGE: return text("BERSERKER_CHARGE");
    case TYPE::TIME: return text("BERSERKER_TIME");
    default: return "";
  }
}

std::string str_value(TYPE in_type, const ns_unit::hero::hero_info* in_hero_info, team_type in_team) {
  const ns_berserker::berserker_mode_mgr& mode = ns_berserker::berserker_mode_mgr::instance();
  // May be null without a hero; it is passed on as it is to the three buff functions.
  const ns_ability::ability_container* abilities = in_hero_info ? in_hero_info->ability_data() : nullptr;
  switch (in_type) {
    case TYPE::EQUIP: {
      // The form, the charge and the time are read for MY_TEAM whatever team is passed in, while
      // the buffs follow in_team. The profile popup passes MY_TEAM, so there all rows describe the
      // same side.
      const auto form = ns_berserker_equip::berserker_equip_info_mgr::get_berserker_index(
          team_type::MY_TEAM, ns_scene::scene_enum::index::GAME, 0);
      // A negative index has no name to look up, so the row is left blank.
      return static_cast<int>(form) < 0 ? "" : ns_berserker::berserker_mgr::instance().str_name(form);
    }
    case TYPE::BUFF_ATTACK: return percent(mode.get_buff_attack(in_team, abilities));
    case TYPE::BUFF_ATTACK_SPEED: return percent(mode.get_buff_attack_speed(in_team, abilities));
    case TYPE::BUFF_MOVE_SPEED: return percent(mode.get_buff_move_speed(in_team, abilities));
    case TYPE::CHARGE: return util_mgr::instance().str_num(mode.get_gauge_add_value(team_type::MY_TEAM));
    case TYPE::TIME:
      // One decimal and then the unit: 12.34 reads as 12.3 and 30.0 as 30.
      return str_decimal(ns_berserker::berserker_cooltime_mgr::get_instance(team_type::MY_TEAM).get_duration(), 1) +
             text("SEC");
    default: return "";
  }
}

}  // namespace berserker

// --- RECORD ---

namespace record {

std::string str_title(TYPE in_type) {
  const ns_dungeon::dungeon_mgr& dungeons = ns_dungeon::dungeon_mgr::instance();
  using dungeon = ns_dungeon::dungeon_enum::index;
  // Looked up ahead of the switch because two kinds use it, so it runs for the other kinds as
  // well.
  const std::string pvp = ns_pvp::pvp_mgr::instance().str_name(ns_scene::scene_enum::index::PVP_BASIC);
  switch (in_type) {
    case TYPE::PLAY_TIME: return text("PLAY_TIME");
    case TYPE::PICK_COUNT_SOLDIER: return text("PICK_COUNT_SOLDIER");
    case TYPE::PICK_COUNT_WEAPON: return text("PICK_COUNT_WEAPON");
    case TYPE::PICK_COUNT_ACC: return text("PICK_COUNT_ACC");
    case TYPE::PICK_COUNT_TROPHY: return text("PICK_COUNT_TROPHY");
    case TYPE::HUNT_MONSTER: return text("HUNT_MONSTER");
    case TYPE::HUNT_BOSS: return text("HUNT_BOSS");
    case TYPE::HUNT_VORUN: return text("HUNT_VORUN");
    // Dungeon rows share one pattern for plays and one for sweeps, with the dungeon's name filled
    // in. VORUN has a play row but no sweep row, here and in str_value.
    case TYPE::PLAY_DUNGEON_DWARF: return text_with("RECORD_PLAY", dungeons.str_name(dungeon::DWARF));
    case TYPE::SWEEP_DUNGEON_DWARF: return text_with("RECORD_SWEEP", dungeons.str_name(dungeon::DWARF));
    case TYPE::PLAY_DUNGEON_FLAME: return text_with("RECORD_PLAY", dungeons.str_name(dungeon::FLAME));
    case TYPE::SWEEP_DUNGEON_FLAME: return text_with("RECORD_SWEEP", dungeons.str_name(dungeon::FLAME));
    case TYPE::PLAY_DUNGEON_VORUN: return text_with("RECORD_PLAY", dungeons.str_name(dungeon::VORUN));
    case TYPE::PLAY_PVP_BASIC: return text_with("RECORD_PLAY", pvp);
    case TYPE::WIN_PVP_BASIC: return text_with("RECORD_WIN", pvp);
    default: return "";
  }
}

// Hero and team are unnamed because the counters belong to the player; they are present so that
// the function fits the pages' table. This is why the page can do without a hero.
std::string str_value(TYPE in_type, const ns_unit::hero::hero_info*, team_type) {
  const ns_record::record_info_mgr& r = ns_record::record_info_mgr::instance();
  const util_mgr& u = util_mgr::instance();
  switch (in_type) {
    case TYPE::PLAY_TIME: {
      const std::int64_t sec = r.play_time();
      // Zero and negative times are shown as a plain 0 without reaching the time formatter. The
      // formatter is given an int, which holds about 68 years in seconds.
      return sec <= 0 ? "0" : ns_time::time_mgr::instance().time_to_str_num2(static_cast<int>(sec));
    }
    case TYPE::PICK_COUNT_SOLDIER: return u.str_num(r.pick_normal_soldier_count());
    case TYPE::PICK_COUNT_WEAPON: return u.str_num(r.pick_normal_equipment_weapon_count());
    case TYPE::PICK_COUNT_ACC: return u.str_num(r.pick_normal_equipment_acc_count());
    case TYPE::PICK_COUNT_TROPHY: return u.str_num(r.pick_normal_trophy_count());
    case TYPE::HUNT_MONSTER: return u.str_num(r.hunt_monster_count());
    case TYPE::HUNT_BOSS: return u.str_num(r.hunt_boss_count());
    case TYPE::HUNT_VORUN: return u.str_num(r.hunt_vorun_count());
    case TYPE::PLAY_DUNGEON_DWARF: return u.str_num(r.play_dungeon_dwarf());
    case TYPE::SWEEP_DUNGEON_DWARF: return u.str_num(r.sweep_dungeon_dwarf());
    case TYPE::PLAY_DUNGEON_FLAME: return u.str_num(r.play_dungeon_flame());
    case TYPE::SWEEP_DUNGEON_FLAME: return u.str_num(r.sweep_dungeon_flame());
    case TYPE::PLAY_DUNGEON_VORUN: return u.str_num(r.play_dungeon_vorun());
    case TYPE::PLAY_PVP_BASIC: return u.str_num(r.play_pvp_basic());
    case TYPE::WIN_PVP_BASIC: return u.str_num(r.win_pvp_basic());
    default: return "";
  }
}

}  // namespace record

}  // namespace ns_profile::manage
