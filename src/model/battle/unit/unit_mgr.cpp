/*
 * Answers questions about units from a kind and a row index, so a caller needs no live unit
 * object. Row-based answers start at get_unit_local_data, which hands the index to the manager of
 * that kind; names, file paths, move speed and the attack check are read from the row it returns.
 * Overloads that take a unit mostly unpack its type and index and share the same rules.
 * Battle-side queries go through the battle manager and give null when there is no team to search.
 * The events are the main shared state: the dispatch methods check their arguments before raising
 * them, and listeners stay until they are removed.
 */
#include "src/model/battle/unit/unit_mgr.h"

#include "engine/rig/rig_graphic.h"
#include "engine/ui/rect_transform.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/objects/global_buff/global_buff_ability_mgr.h"
#include "src/model/battle/objects/global_buff/global_buff_mgr.h"
#include "src/model/battle/objects/skill/skill_data.h"
#include "src/model/battle/objects/skill/skill_mgr.h"
#include "src/model/battle/rules/ability/ability_mgr.h"
#include "src/model/battle/rules/ability/ability_stat_data.h"
#include "src/model/battle/rules/stat/unit_base_stat.h"
#include "src/model/battle/objects/team/util_team_abstract.h"
#include "src/model/battle/rules/ability/ability_container.h"
#include "src/model/battle/rules/stat/stat_mgr.h"
#include "src/model/battle/rules/stat/unit_stat.h"
#include "src/model/battle/unit/hero/hero_info.h"
#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/services/game/game_enum.h"
#include "src/model/battle/unit/game_obj/game_obj_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/monster/monster_mgr.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/util_basic_state.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_unit {

// The function-local static is built on the first call, and C++ guarantees that this happens once.
// The constructor is private, so this is the way to reach the object and its event listeners.
unit_mgr& unit_mgr::instance() {
  static unit_mgr mgr;
  return mgr;
}

// An index means nothing without its type: index 3 as HERO and index 3 as MONSTER are different
// rows in different tables. The index is not range-checked here but goes to the kind's manager as
// it is, so callers must be ready for null.
std::shared_ptr<unit_local_data> unit_mgr::get_unit_local_data(unit_enum::unit_type in_unit_type,
                                                               int in_unit_index) const {
  switch (in_unit_type) {
    case unit_enum::unit_type::HERO:
      return hero::hero_mgr::instance().get_data(static_cast<hero::hero_enum::index>(in_unit_index));
    case unit_enum::unit_type::SOLDIER:
      return soldier::soldier_mgr::instance().get_data(static_cast<soldier::soldier_enum::index>(in_unit_index));
    case unit_enum::unit_type::MONSTER:
      return monster::monster_mgr::instance().get_data(static_cast<monster::monster_enum::index>(in_unit_index));
    case unit_enum::unit_type::GAME_OBJ:
      return game_obj::game_obj_mgr::instance().get_data(in_unit_index);
    // TEAM and NONE end up here, since they have no table of their own.
    default:
      return nullptr;
  }
}

// The -1 for a missing row or missing stats lies outside the range that is_enable_move accepts, so
// an unknown unit counts as one that cannot walk.
float unit_mgr::get_origin_move_vel(unit_enum::unit_type in_unit_type, int in_unit_index) const {
  const std::shared_ptr<unit_local_data> row = get_unit_local_data(in_unit_type, in_unit_index);
  return row && row->base_stat() ? row->base_stat()->move_speed() : -1.0f;
}

// Judges the table speed of the unit's row, not its current speed, so a slow or a haste in battle
// does not change the answer.
bool unit_mgr::is_enable_move(const unit* in_unit) const {
  return in_unit && is_enable_move(in_unit->unit_type(), in_unit->index());
}

bool unit_mgr::is_enable_move(unit_enum::unit_type in_unit_type, int in_unit_index) const {
  // The comparison is strict: a row with speed 0 stands still, and the -1 of a missing row fails
  // the same test.
  return get_origin_move_vel(in_unit_type, in_unit_index) > 0.0f;
}

namespace {

// Dereferences the unit without a null check and casts its index whatever its kind, so is_monster
// must come first. The callers below rely on && to stop before this call.
monster::monster_enum::index monster_index(const unit* in_unit) {
  return static_cast<monster::monster_enum::index>(in_unit->index());
}

// Takes null and answers false, which lets the predicates below skip a null check of their own.
bool is_monster(const unit* in_unit) { return in_unit && in_unit->unit_type() == unit_enum::unit_type::MONSTER; }

}  // namespace

bool unit_mgr::is_boss(const unit* in_unit) const { return in_unit && is_boss(in_unit->unit_type(), in_unit->index()); }

// The type test has to come before the lookup. Without it, soldier 3 would be judged by the row of
// monster 3.
bool unit_mgr::is_boss(unit_enum::unit_type in_unit_type, int in_unit_index) const {
  return in_unit_type == unit_enum::unit_type::MONSTER &&
         monster::monster_mgr::instance().is_boss(static_cast<monster::monster_enum::index>(in_unit_index));
}

bool unit_mgr::is_boss_pure(const unit* in_unit) const {
  return is_monster(in_unit) && monster::monster_mgr::instance().is_boss_pure(monster_index(in_unit));
}

// Same guard order as is_boss_pure: null and other kinds are turned away before the index is read
// as a monster row.
bool unit_mgr::is_vorun(const unit* in_unit) const {
  return is_monster(in_unit) && monster::monster_mgr::instance().is_vorun(monster_index(in_unit));
}

bool unit_mgr::is_bomb_type(const unit* in_unit) const {
  return is_monster(in_unit) && monster::monster_mgr::instance().is_bomb_type(monster_index(in_unit));
}

float unit_mgr::get_skill_cooltime(float in_origin_time, const ns_ability::ability_container* in_ability_data) const {
  if (!in_ability_data) return in_origin_time;
  // No ability reduces a skill's cooldown, so the reduction ratio is 0.
  const float value = in_origin_time;
  // This floor applies to the container path alone, because the early return above has already
  // left with the raw time.
  return value < 1.0f ? 1.0f : value;
}

// The return value is that of the state reset, so false can mean either no unit or a reset that
// was refused.
bool unit_mgr::battle_start(unit* in_unit) const {
  if (!in_unit) return false;
  // Dropped before the state reset, so that the reset does not run with the target of an earlier
  // fight.
  in_unit->reset_target();
  return util_basic_state::instance().reset_basic_state(in_unit, true);
}

// Unlike battle_start, this leaves the target alone and passes the unit on without a null check,
// so the answer for null is up to util_basic_state.
bool unit_mgr::reset_basic_state(unit* in_unit, bool in_is_change_force) const {
  return util_basic_state::instance().reset_basic_state(in_unit, in_is_change_force);
}

// Kinds other than SOLDIER return before the cast, so their index is never looked up among the
// soldier pictures.
engine::sprites::sprite_ptr unit_mgr::get_pic(unit_enum::unit_type in_unit_type, int in_unit_index) const {
  if (in_unit_type != unit_enum::unit_type::SOLDIER) return nullptr;
  return soldier::soldier_mgr::instance().get_pic(static_cast<soldier::soldier_enum::index>(in_unit_index));
}

// The full form, where every other overload ends. It is the one place here that calls
// util_unit_ui_, so a new parameter has to be given a default in each shorter form.
unit_ui* unit_mgr::make_unit_ui(unit_enum::unit_type in_unit_type, int in_unit_index, engine::game_object* in_parent,
                                engine::vec2 in_pos, engine::vec3 in_scale, engine::vec2 in_anchor_min,
                                engine::vec2 in_anchor_max, bool in_touch_enable, float in_rect_height,
                                float in_max_scale, int in_weapon_index, int in_armor_index,
                                ns_berserker::berserker_enum::index in_berserker_index, bool in_auto_find) {
  return util_unit_ui_.make_unit_ui(in_unit_type, in_unit_index, in_parent, in_pos, in_scale, in_anchor_min,
                                    in_anchor_max, in_touch_enable, in_rect_height, in_max_scale, in_weapon_index,
                                    in_armor_index, in_berserker_index, in_auto_find);
}

// First link of a chain: this adds the position, the next overload adds the scale, and the one
// after that adds anchors, size, equipment and form. A default changed further down the chain also
// changes this call.
unit_ui* unit_mgr::make_unit_ui(unit_enum::unit_type in_unit_type, int in_unit_index, engine::game_object* in_parent,
                                bool in_touch_enable) {
  return make_unit_ui(in_unit_type, in_unit_index, in_parent, engine::vec2{0.0f, 0.0f}, in_touch_enable);
}

// The vec3 scale is what selects the next overload; without it this call would resolve to itself.
unit_ui* unit_mgr::make_unit_ui(unit_enum::unit_type in_unit_type, int in_unit_index, engine::game_object* in_parent,
                                engine::vec2 in_pos, bool in_touch_enable) {
  return make_unit_ui(in_unit_type, in_unit_index, in_parent, in_pos, engine::vec3{1.0f, 1.0f, 1.0f},
                      in_touch_enable);
}

unit_ui* unit_mgr::make_unit_ui(unit_enum::unit_type in_unit_type, int in_unit_index, engine::game_object* in_parent,
                                engine::vec2 in_pos, engine::vec3 in_scale, bool in_touch_enable) {
  // Used for both the minimum and the maximum anchor, so the two meet in one point: x 0 is the
  // left edge and y 1 the top.
  const engine::vec2 top_left{0.0f, 1.0f};
  return make_unit_ui(in_unit_type, in_unit_index, in_parent, in_pos, in_scale, top_left, top_left, in_touch_enable,
                      -1.0f, 1.0f, -1, -1, ns_berserker::berserker_enum::index::NONE, true);
}

// For figures with chosen equipment or form. The scale is used as given, because the fixed -1
// height switches off fitting to a height.
unit_ui* unit_mgr::make_unit_ui(unit_enum::unit_type in_unit_type, int in_unit_index, engine::game_object* in_parent,
                                engine::vec2 in_pos, engine::vec3 in_scale, ANCHOR_PRESET in_anchor,
                                bool in_touch_enable, int in_weapon_index, int in_armor_index,
                                ns_berserker::berserker_enum::index in_berserker_index, bool in_auto_find) {
  return make_unit_ui(in_unit_type, in_unit_index, in_parent, in_pos, in_scale, logic::enums::get_anchor_min(in_anchor),
                      logic::enums::get_anchor_max(in_anchor), in_touch_enable, -1.0f, 1.0f, in_weapon_index,
                      in_armor_index, in_berserker_index, in_auto_find);
}

// For figures fitted to a height. The scale of 1 is only the starting value, and weapon, armour
// and form cannot be chosen here.
unit_ui* unit_mgr::make_unit_ui(unit_enum::unit_type in_unit_type, int in_unit_index, engine::game_object* in_parent,
                                engine::vec2 in_pos, ANCHOR_PRESET in_anchor, bool in_touch_enable,
                                float in_rect_height, float in_max_scale) {
  return make_unit_ui(in_unit_type, in_unit_index, in_parent, in_pos, engine::vec3{1.0f, 1.0f, 1.0f},
                      logic::enums::get_anchor_min(in_anchor), logic::enums::get_anchor_max(in_anchor),
                      in_touch_enable, in_rect_height, in_max_scale, -1, -1, ns_berserker::berserker_enum::index::NONE,
                      true);
}

// Has no lower bound, unlike str_lv: a level of -1 is formatted and shown as a number.
std::string unit_mgr::str_awakening(std::int64_t in_level) const {
  std::string text = lang_mgr::instance().get_text("AWAKENING_LV");
  return lang_mgr::fill_placeholder(std::move(text), 0, util_mgr::instance().str_num(in_level));
}

std::string unit_mgr::str_lv(std::int64_t in_level) const {
  // Level 0 passes and is shown; only negative levels give an empty text.
  if (in_level < 0) return "";
  std::string text = lang_mgr::instance().get_text("LV");
  return lang_mgr::fill_placeholder(std::move(text), 0, util_mgr::instance().str_num(in_level));
}

// --- Rows ---

std::string unit_mgr::str_unit_name(unit_enum::unit_type in_unit_type, int in_unit_index) const {
  // The index is checked here because get_unit_local_data would pass a negative one on to the
  // kind's manager.
  if (in_unit_type == unit_enum::unit_type::NONE || in_unit_index < 0) return "";
  const std::shared_ptr<unit_local_data> row = get_unit_local_data(in_unit_type, in_unit_index);
  return row ? row->name() : "";
}

// Reads the table row rather than the unit's current stat, so attack speed buffs cannot turn this
// answer on or off.
bool unit_mgr::is_enable_attack(const unit* in_unit) const {
  if (!in_unit) return false;
  const std::shared_ptr<unit_local_data> row = get_unit_local_data(in_unit->unit_type(), in_unit->index());
  if (!row || !row->base_stat()) return false;
  // The value named attack_speed is used as an interval, so a larger number means slower attacks.
  const float interval = row->base_stat()->attack_speed();
  // The range is half open: 0 and 99.9 count as able to attack, while 100 and -1 do not. A row can
  // therefore switch attacking off with an interval of 100 or more.
  return interval >= 0.0f && interval < 100.0f;
}

// --- Paths ---

const char* unit_mgr::str_kind_folder(unit_enum::unit_type in_unit_type) {
  // These names are path parts, so they must match the template folders exactly. The empty string
  // for other types tells get_file_path_internal that there is no path to build.
  switch (in_unit_type) {
    case unit_enum::unit_type::HERO: return "hero";
    case unit_enum::unit_type::SOLDIER: return "soldier";
    case unit_enum::unit_type::GAME_OBJ: return "game_obj";
    case unit_enum::unit_type::MONSTER: return "monster";
    default: return "";
  }
}

// Fills the three placeholders of PATH_UNIT. HERO with "normal" and a file named "abc" gives
// "prefab/unit/hero/normal/abc".
std::string unit_mgr::get_file_path_internal(unit_enum::unit_type in_unit_type, const std::string& in_str_type,
                                             const std::string& in_filename) const {
  // An empty part would leave a path with a hole in it, such as a double slash, so the caller gets
  // "" and can test for that one value.
  if (in_str_type.empty() || in_filename.empty()) return "";
  const std::string folder = str_kind_folder(in_unit_type);
  if (folder.empty()) return "";
  std::string path = PATH_UNIT;
  // Each step moves the string in and takes the result back, so path is valid again before the
  // next placeholder is filled.
  path = lang_mgr::fill_placeholder(std::move(path), 0, folder);
  path = lang_mgr::fill_placeholder(std::move(path), 1, in_str_type);
  return lang_mgr::fill_placeholder(std::move(path), 2, in_filename);
}

// A row whose file name is empty gives "" as well, through the check in get_file_path_internal.
std::string unit_mgr::get_file_path(unit_enum::unit_type in_unit_type, int in_unit_index) const {
  const std::shared_ptr<unit_local_data> row = get_unit_local_data(in_unit_type, in_unit_index);
  return row ? get_file_path(in_unit_type, row->filename()) : "";
}

// Does no table lookup: any non-empty name yields a path, whether or not a row uses it.
std::string unit_mgr::get_file_path(unit_enum::unit_type in_unit_type, const std::string& in_filename) const {
  return get_file_path_internal(in_unit_type, STR_TYPE_NORMAL, in_filename);
}

// Uses the same file name as the normal path and differs only in the folder, so a unit's two
// templates must share one name.
std::string unit_mgr::get_ghost_file_path(unit_enum::unit_type in_unit_type, int in_unit_index) const {
  const std::shared_ptr<unit_local_data> row = get_unit_local_data(in_unit_type, in_unit_index);
  return row ? get_ghost_file_path(in_unit_type, row->filename()) : "";
}

std::string unit_mgr::get_ghost_file_path(unit_enum::unit_type in_unit_type, const std::string& in_filename) const {
  return get_file_path_internal(in_unit_type, STR_TYPE_GHOST, in_filename);
}

// --- Texts ---

namespace {

// Shared by the short texts below. It does not judge the value; each caller decides which numbers
// give an empty text.
std::string text_with(const char* in_key, std::int64_t in_value) {
  return lang_mgr::fill_placeholder(lang_mgr::instance().get_text(in_key), 0, util_mgr::instance().str_num(in_value));
}

}  // namespace

// The player-facing name of a kind, in the current language. TEAM has no text here, although
// str_unit_type_for_log knows it.
std::string unit_mgr::str_unit_type(unit_enum::unit_type in_unit_type) const {
  switch (in_unit_type) {
    case unit_enum::unit_type::HERO: return lang_mgr::instance().get_text("HERO");
    case unit_enum::unit_type::SOLDIER: return lang_mgr::instance().get_text("SOLDIER");
    case unit_enum::unit_type::GAME_OBJ: return lang_mgr::instance().get_text("GAME_OBJ");
    case unit_enum::unit_type::MONSTER: return lang_mgr::instance().get_text("MONSTER");
    default: return "";
  }
}

// The language key is LV3, so that is the entry to edit for this text.
std::string unit_mgr::str_lv2(std::int64_t in_level) const { return in_level < 0 ? "" : text_with("LV3", in_level); }
std::string unit_mgr::str_lv_brief(std::int64_t in_level) const {
  return in_level < 0 ? "" : text_with("LV_BRIEF", in_level);
}
// Zero is empty here, unlike in the level texts: str_lv2(0) shows a 0, while str_value_max(0)
// returns "".
std::string unit_mgr::str_value_max(std::int64_t in_level) const {
  return in_level <= 0 ? "" : text_with("MAX_LV_VALUE", in_level);
}
std::string unit_mgr::str_lv_max(std::int64_t in_level) const {
  return in_level <= 0 ? "" : text_with("MAX_LV_VALUE2", in_level);
}
// Neither this nor str_awakening_brief filters its number, so 0 and negative values are shown as
// they are.
std::string unit_mgr::str_star(std::int64_t in_star) const { return text_with("HERO_GRADE", in_star); }
std::string unit_mgr::str_awakening_brief(std::int64_t in_level) const { return text_with("AWAKENING_BRIEF", in_level); }
std::string unit_mgr::str_awakening_max(std::int64_t in_level) const {
  return in_level <= 0 ? "" : text_with("MAX_AWAKENING", in_level);
}

// The log labels are literals and skip the language table, so they stay the same whatever language
// the player uses.
std::string unit_mgr::str_team_type_for_log(team_type in_team) {
  switch (in_team) {
    case team_type::MY_TEAM: return "my team";
    case team_type::ENEMY_TEAM: return "enemy team";
    default: return "";
  }
}

// The Korean labels mean hero, mercenary and monster. They are plain string literals, so the
// file's encoding must be kept when it is saved.
std::string unit_mgr::str_unit_type_for_log(unit_enum::unit_type in_unit_type) {
  switch (in_unit_type) {
    case unit_enum::unit_type::HERO: return "영웅";
    case unit_enum::unit_type::SOLDIER: return "용병";
    case unit_enum::unit_type::GAME_OBJ: return "game obj";
    case unit_enum::unit_type::MONSTER: return "몬스터";
    case unit_enum::unit_type::TEAM: return "team";
    default: return "";
  }
}

// The two labels mean short range and long range.
std::string unit_mgr::str_range_type_for_log(unit_enum::range_type in_range_type) {
  switch (in_range_type) {
    case unit_enum::range_type::SHORT: return "근거리";
    case unit_enum::range_type::LONG: return "원거리";
    default: return "";
  }
}

// --- Predicates ---

bool unit_mgr::is_boss_pure(unit_enum::unit_type in_unit_type, int in_unit_index) const {
  // Narrower than is_boss: a vorun passes is_boss but not this test.
  return in_unit_type == unit_enum::unit_type::MONSTER &&
         monster::monster_mgr::instance().is_boss_pure(static_cast<monster::monster_enum::index>(in_unit_index));
}

bool unit_mgr::is_vorun(unit_enum::unit_type in_unit_type, int in_unit_index) const {
  return in_unit_type == unit_enum::unit_type::MONSTER &&
         monster::monster_mgr::instance().is_vorun(static_cast<monster::monster_enum::index>(in_unit_index));
}

// Works from an explicit list, so a newly added damage type counts as no bomb until it gets a case
// here. The overload for attack types tests another enum, and the two can differ for one hit.
bool unit_mgr::is_bomb_attack(unit_enum::damage_type in_damage_type) {
  using d = unit_enum::damage_type;
  switch (in_damage_type) {
    case d::BOMB1:
    case d::BOMB2:
    case d::BOMB_SMALL:
    case d::BOMB_BIG:
    case d::BOMB_BLUE:
    case d::PARTICLE_BOMB_RED:
    case d::PARTICLE_BOMB_BLUE: return true;
    default: return false;
  }
}

// SKILL_DPS stands apart so that callers can choose whether damage over time counts: with the flag
// false it is no skill attack, with true it is.
bool unit_mgr::is_skill_attack(unit_enum::attack_type in_attack_type, bool in_is_dps_include) {
  using a = unit_enum::attack_type;
  return in_attack_type == a::SKILL || in_attack_type == a::SKILL_UNABLE_DODGE || in_attack_type == a::SKILL_DIRECT ||
         (in_is_dps_include && in_attack_type == a::SKILL_DPS);
}

// --- Sides ---

unit* unit_mgr::get_hero(team_type in_team) const {
  // Null when the side has no team object. The hero found may be dead, so callers that need a
  // living one must check that themselves.
  const ns_team::util_team_abstract* util = battle_mgr::instance().get_util_team(in_team);
  return util ? util->get_unit_using_type(unit_enum::unit_type::HERO, -1, true, false) : nullptr;
}

// A hero is returned directly without a search, so this form also works for a hero when no team
// can be found.
unit* unit_mgr::get_hero(unit* in_unit) const {
  if (!in_unit) return nullptr;
  return in_unit->unit_type() == unit_enum::unit_type::HERO ? in_unit : get_hero(in_unit->team());
}

// For a unit that is no hero, the figure comes from the roster and not from the hero on the field,
// so it can be had even when get_hero finds nobody. Each link may be missing, and each gap ends in
// null.
std::shared_ptr<unit_mgr::number> unit_mgr::get_hero_attack(const unit* in_unit) const {
  if (!in_unit) return nullptr;
  if (in_unit->unit_type() == unit_enum::unit_type::HERO) return in_unit->stat() ? in_unit->stat()->attack() : nullptr;
  // The roster row is fixed to DEVO and does not depend on which hero get_hero would return.
  const auto entry = hero::hero_info_mgr::get_item(in_unit->team(), hero::hero_enum::index::DEVO);
  const unit_stat* stat = entry && entry->play_data() ? entry->play_data()->stat() : nullptr;
  return stat ? stat->attack() : nullptr;
}

// Searches the unit's own side only, so a maker on the other side is not found. Null also covers a
// unit without a maker, and callers cannot tell these cases apart.
unit* unit_mgr::get_maker(const unit* in_unit) const {
  if (!in_unit || in_unit->maker_id() < 0) return nullptr;
  const ns_team::util_team_abstract* util = battle_mgr::instance().get_util_team(in_unit->team());
  return util ? util->get_unit_using_id(in_unit->maker_id()) : nullptr;
}

// --- Placement ---

float unit_mgr::new_pos_y_when_summon(float in_default_pos_y, int in_count) {
  (void)in_default_pos_y;
  // The result is built on the middle line of the field; the default height passed by the caller
  // has no effect.
  const float mid = game_enum::UNIT_POS_Y_MID();
  if (in_count < 1) return mid;
  const float offset = SUMMON_POS_Y_GAP * static_cast<float>(in_count / 2);
  return mid + offset + (in_count % 2 != 0 ? -SUMMON_POS_Y_GAP : SUMMON_POS_Y_GAP);
}

// The 0 returned for null is also a valid position, so callers that must tell them apart should
// check the unit first.
float unit_mgr::new_pos_x_from_unit_back(const unit* in_unit) {
  return in_unit ? new_pos_x_from_unit_back(in_unit->team(), in_unit->right(), in_unit->left()) : 0.0f;
}

// MY_TEAM faces right, so its back is the left side. With a left edge of 1.0 and a right edge of
// 2.0, MY_TEAM gets 0.8 and any other team 2.2. The right edge comes first in the parameters, and
// swapped floats would still compile.
float unit_mgr::new_pos_x_from_unit_back(team_type in_team, float in_right, float in_left) {
  return in_team == team_type::MY_TEAM ? in_left - SUMMON_POS_X_GAP : in_right + SUMMON_POS_X_GAP;
}

float unit_mgr::new_pos_x_from_unit_forward(const unit* in_unit) {
  return in_unit ? new_pos_x_from_unit_forward(in_unit->team(), in_unit->right(), in_unit->left()) : 0.0f;
}

// Mirror of the back form: with the same edges, 1.0 and 2.0, MY_TEAM gets 2.2 and any other team
// 0.8.
float unit_mgr::new_pos_x_from_unit_forward(team_type in_team, float in_right, float in_left) {
  return in_team == team_type::MY_TEAM ? in_right + SUMMON_POS_X_GAP : in_left - SUMMON_POS_X_GAP;
}

// --- Stat refresh ---

bool unit_mgr::refresh_buff_stat(team_type in_team, ns_scene::scene_enum::index in_scene_index,
                                 unit_enum::unit_type in_unit_type, int in_unit_index, unit_stat* in_stat,
                                 const ns_ability::ability_container* in_ability_data, bool in_is_reset_all) const {
  (void)in_is_reset_all;
  // The stat is the only argument checked; a null container is passed on to the stat manager.
  // in_is_reset_all has no effect on the result.
  if (!in_stat) return false;
  // Must run before the bonuses are laid on, or each refresh would add them again on top of the
  // last ones.
  in_stat->reset_buff(true, false);
  stat_mgr::instance().buff_using_ability(in_stat, in_ability_data, in_scene_index, in_team, in_unit_type,
                                          in_unit_index);
  return true;
}

bool unit_mgr::refresh_global_buff_ability(ns_ability::ability_container* in_ability_data, team_type in_team,
                                           unit_enum::unit_type in_unit_type, int in_unit_index,
                                           ns_scene::scene_enum::index in_scene_index,
                                           const std::vector<engine::ref<unit>>* in_target_unit_list) const {
  if (!in_ability_data) return false;
  const auto& store = ns_global_buff::global_buff_ability_mgr::instance();
  bool any = false;
  // Both sides are asked because a buff published by one side may reach units of the other.
  for (team_type maker : {team_type::MY_TEAM, team_type::ENEMY_TEAM}) {
    // The call stands to the left of || on purpose of order: it runs on each pass. With any first,
    // a true answer from MY_TEAM's store would short-circuit and ENEMY_TEAM's buffs would never be
    // copied.
    any = store.refresh_unit(maker, in_scene_index, in_team, in_unit_type, in_unit_index, in_ability_data,
                             in_target_unit_list) ||
          any;
  }
  // True when at least one of the two stores answered true.
  return any;
}

bool unit_mgr::refresh_global_buff_skill(team_type in_team, ns_global_buff::global_buff_enum::part in_part,
                                         const unit_base_stat* in_base_stat,
                                         ns_scene::scene_enum::index in_scene_index, int in_maker_unit_id) const {
  if (!in_base_stat) return false;
  // Missing skill numbers arrive in the other overload as null and are refused there.
  return refresh_global_buff_skill(in_team, in_part, in_base_stat->skill_stat_data().get(), in_scene_index,
                                   in_maker_unit_id);
}

bool unit_mgr::refresh_global_buff_skill(team_type in_team, ns_global_buff::global_buff_enum::part in_part,
                                         const ns_skill::skill_stat_data* in_skill_stat_data,
                                         ns_scene::scene_enum::index in_scene_index, int in_maker_unit_id) const {
  if (!in_skill_stat_data) return false;
  // The row supplies which ability it is, while the ratio, probability and times come from the
  // stat data passed in.
  const auto row = ns_skill::skill_mgr::instance().get_data(in_skill_stat_data->index());
  if (!row) return false;
  const ns_ability::ability_enum::index ability = row->ability_index();
  // NONE is ruled out first, so the ability manager is asked about real abilities only.
  if (ability == ns_ability::ability_enum::index::NONE || !ns_ability::ability_mgr::instance().is_global_buff(ability)) {
    return false;
  }
  // A local object, so the pointer handed to add is valid only for the length of that call.
  const ns_ability::ability_stat_data data(ability, in_skill_stat_data->ratio(), in_skill_stat_data->probability(),
                                           in_skill_stat_data->cooltime(), in_skill_stat_data->duration(),
                                           in_skill_stat_data->target_type(), stat_enum::index::NONE);
  return ns_global_buff::global_buff_mgr::instance().add(in_scene_index, in_part, &data, in_team, in_maker_unit_id);
}

// Touches the player's rosters only and computes nothing itself; the cost falls on whoever next
// reads a stat.
bool unit_mgr::reset_did_refresh_stat() const {
  hero::hero_info_mgr_my::instance().reset_did_refresh_stat();
  soldier::soldier_info_mgr_my::instance().reset_did_refresh_stat();
  return true;
}

// Asks the screens to redraw but does not mark any stat as outdated. When the stats themselves
// have changed, reset_did_refresh_stat is needed too.
bool unit_mgr::dispatch_refresh_stat() const {
  hero::hero_mgr::instance().dispatch_refresh(hero::hero_enum::index::NONE, false);
  soldier::soldier_mgr::instance().dispatch_refresh(soldier::soldier_enum::index::NONE, false);
  return true;
}

// --- Events ---

bool unit_mgr::dispatch_talk_icon_show(unit_enum::unit_type in_unit_type, int in_unit_index) const {
  // Index 0 is a valid row, so only negative values are refused. After this check the result is
  // whatever raise returns.
  if (in_unit_index < 0 || in_unit_type == unit_enum::unit_type::NONE) return false;
  return event_talk_icon_show.raise(in_unit_type, in_unit_index);
}

bool unit_mgr::dispatch_skill_use(team_type in_team, unit_enum::unit_type in_unit_type, int in_unit_index,
                                  int in_slot) const {
  // Listeners can rely on a real team and kind and on an index and slot of 0 or more, and need not
  // test them again.
  if (in_unit_index < 0 || in_slot < 0 || in_unit_type == unit_enum::unit_type::NONE || in_team == team_type::NONE) {
    return false;
  }
  return event_skill_use.raise(in_team, in_unit_type, in_unit_index, in_slot);
}

// The time is not checked: zero or a negative value reaches the listeners unchanged.
bool unit_mgr::dispatch_skill_cooltime_set(team_type in_team, unit_enum::unit_type in_unit_type, int in_unit_index,
                                           int in_slot, float in_time) const {
  if (in_unit_index < 0 || in_slot < 0 || in_unit_type == unit_enum::unit_type::NONE || in_team == team_type::NONE) {
    return false;
  }
  return event_skill_cooltime_set.raise(in_team, in_unit_type, in_unit_index, in_slot, in_time);
}

// Carries no slot, so listeners must treat it as a refresh of all the unit's skill buttons.
bool unit_mgr::dispatch_skill_cooltime_refresh(team_type in_team, unit_enum::unit_type in_unit_type,
                                               int in_unit_index) const {
  if (in_unit_index < 0 || in_unit_type == unit_enum::unit_type::NONE || in_team == team_type::NONE) return false;
  return event_skill_cooltime_refresh.raise(in_team, in_unit_type, in_unit_index);
}

// --- Popups ---

bool unit_mgr::show_stat_detail(unit_enum::unit_type in_unit_type, int in_unit_index, int in_inventory_index,
                                ns_scene::scene_enum::index in_scene, int in_stage_index, int in_set_index) const {
  // Only the type and scene are tested; negative unit, inventory, stage or set indices go through
  // to the popup.
  if (in_unit_type == unit_enum::unit_type::NONE || in_scene == ns_scene::scene_enum::index::NONE) return false;
  // The values are passed by position, so a change in their order or types must be matched where
  // STAT_DETAIL reads them.
  return ns_popup::popup_mgr::instance().show_using_params(ns_popup::popup_enum::index::STAT_DETAIL, in_unit_type,
                                                           in_unit_index, in_inventory_index, in_scene,
                                                           in_stage_index, in_set_index);
}

// The manager outlives each test, so a listener left behind would still be called in the next one.
// An event added to the class needs its clear here as well. The utility members are left as they
// are.
void unit_mgr::reset_for_test() {
  event_skill_cooltime_set.clear();
  event_stat_show.clear();
  event_stat_showing.clear();
  event_talk_icon_show.clear();
  event_skill_use.clear();
  event_skill_cooltime_refresh.clear();
  parent_transform_.reset();
  need_check_tuto_after_attack_ = false;
}

}  // namespace ns_unit
