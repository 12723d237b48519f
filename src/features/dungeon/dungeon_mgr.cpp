/*
 * Front door to the four dungeons: callers name a dungeon, and the manager finds its fixed rules
 * in a table or forwards to that dungeon's store, level table or rule object. Scenes are first
 * turned into dungeons, or back, by the converter. Popup methods check their arguments, pack them
 * into a parameter struct and hand them to the popup manager. Entry goes through one switch, which
 * the automatic entry also uses with the last level. Refresh, restart and auto-switch changes
 * reach listeners as events, and only the info refresh is delayed by a timer.
 */
#include "src/features/dungeon/dungeon_mgr.h"

#include <utility>

#include "src/framework/core/util_mgr.h"
#include "src/framework/loader/atlas_enum.h"
#include "src/framework/loader/atlas_mgr.h"
#include "src/model/battle/stage/stage_enum.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/player/reward_data.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/popup/popup.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/timer.h"
#include "src/features/dungeon/converter_scene_dungeon_mgr.h"
#include "src/features/dungeon/dwarf/dungeon_dwarf_info_mgr.h"
#include "src/features/dungeon/dwarf/local_data.h"
#include "src/features/dungeon/flame/dungeon_flame_info_mgr.h"
#include "src/features/dungeon/flame/local_data.h"
#include "src/features/dungeon/gate/dungeon_gate_info_mgr.h"
#include "src/features/dungeon/gate/local_data.h"
#include "src/features/dungeon/vorun/dungeon_vorun_info_mgr.h"
#include "src/features/dungeon/vorun/local_data.h"

namespace ns_dungeon {

namespace {

using dungeon = dungeon_enum::index;
using popup = ns_popup::popup_enum::index;

// The fixed rules of one dungeon, in dungeon order.
struct dungeon_row {
  // The goods spent as the entry key.
  dungeon_enum::goods_type key;
  // Difficulty level of the main stage point that opens the dungeon; -1 for the dwarf dungeon,
  // which opens by a quest instead.
  int need_lv;
  int need_chapter;
  // Handed out unchanged by get_time: 40 for the vorun dungeon, 60 for the others.
  float time;
  // The popup show_overview opens for this dungeon.
  popup overview;
  // A language key, not display text; str_name looks it up.
  const char* name_key;
  // The goods a run pays (-1: none; the vorun dungeon pays pick keys by level instead).
  int reward;
};

// The position is the dungeon's enum value, so the rows must keep the order DWARF, GATE, FLAME,
// VORUN. Swapping two would silently give each the other's key, time and popup.
constexpr dungeon_row ROWS[] = {
    {dungeon_enum::KEY_INDEX_DWARF, -1, -1, 60.0f, popup::DUNGEON_OVERVIEW_DWARF, "DUNGEON_DWARF",
     static_cast<int>(dungeon_enum::REWARD_INDEX_DWARF)},
    {dungeon_enum::KEY_INDEX_GATE, dungeon_enum::NEED_LV_GATE, dungeon_enum::NEED_CHAPTER_GATE, 60.0f,
     popup::DUNGEON_OVERVIEW_GATE, "DUNGEON_GATE", dungeon_enum::REWARD_INDEX_GATE},
    {dungeon_enum::KEY_INDEX_FLAME, dungeon_enum::NEED_LV_FLAME, dungeon_enum::NEED_CHAPTER_FLAME, 60.0f,
     popup::DUNGEON_OVERVIEW_FLAME, "DUNGEON_FLAME", static_cast<int>(dungeon_enum::REWARD_INDEX_FLAME)},
    {dungeon_enum::KEY_INDEX_VORUN, dungeon_enum::NEED_LV_VORUN, dungeon_enum::NEED_CHAPTER_VORUN, 40.0f,
     popup::DUNGEON_OVERVIEW_VORUN, "DUNGEON_VORUN", -1},
};

// The dungeon's row; null outside DWARF..VORUN.
const dungeon_row* row_of(dungeon in_dungeon_index) {
  // NONE (-1) fails the lower bound and END (4) the upper one, as there are four rows; FLAME (2)
  // gives the third row. Callers must handle the null.
  const int i = static_cast<int>(in_dungeon_index);
  return i >= 0 && i < static_cast<int>(std::size(ROWS)) ? &ROWS[i] : nullptr;
}

bool show(popup in_index, const logic::enums::obj_list& in_params) {
  return ns_popup::popup_mgr::instance().show(in_index, in_params);
}

}  // namespace

// Built on the first call and shared from then on.
dungeon_mgr& dungeon_mgr::instance() {
  static dungeon_mgr mgr;
  return mgr;
}

// ---- The fixed rules.

dungeon_mgr::goods_type dungeon_mgr::get_key_index(dungeon_enum::index in_dungeon_index) const {
  const dungeon_row* row = row_of(in_dungeon_index);
  return row ? row->key : goods_type::NONE;
}

int dungeon_mgr::get_need_lv(dungeon_enum::index in_dungeon_index) const {
  const dungeon_row* row = row_of(in_dungeon_index);
  // The dwarf row holds -1 too, so this answer alone does not tell an unknown dungeon from one
  // without a stage requirement.
  return row ? row->need_lv : -1;
}

int dungeon_mgr::get_need_chapter(dungeon_enum::index in_dungeon_index) const {
  const dungeon_row* row = row_of(in_dungeon_index);
  return row ? row->need_chapter : -1;
}

float dungeon_mgr::get_time(dungeon_enum::index in_dungeon_index) const {
  const dungeon_row* row = row_of(in_dungeon_index);
  return row ? row->time : 0.0f;
}

bool dungeon_mgr::is_stage_arrived(int in_lv, int in_chapter) const {
  // A chapter counts as reached once the last stage of the chapter before it is cleared. The flame
  // dungeon's level 1, chapter 2 therefore asks for level 1, chapter 1, MAX_STAGE, and the vorun
  // dungeon's chapter 5 asks for chapter 4.
  return ns_stage::stage_mgr::instance().is_clear_already(in_lv, in_chapter - 1, ns_stage::stage_enum::MAX_STAGE);
}

// Reads the level being played from the dungeon's own store, which is separate from the unlocked
// levels; -1 for a value that is no dungeon.
int dungeon_mgr::get_select_lv(dungeon_enum::index in_dungeon_index) const {
  switch (in_dungeon_index) {
    case dungeon::DWARF:
      return dwarf::dungeon_dwarf_info_mgr::instance().select_lv();
    case dungeon::GATE:
      return gate::dungeon_gate_info_mgr::instance().select_lv();
    case dungeon::FLAME:
      return flame::dungeon_flame_info_mgr::instance().select_lv();
    case dungeon::VORUN:
      return vorun::dungeon_vorun_info_mgr::instance().select_lv();
    default:
      return -1;
  }
}

int dungeon_mgr::get_last_lv(dungeon_enum::index in_dungeon_index) const {
  // The highest unlocked level: the levels unlock one after another.
  switch (in_dungeon_index) {
    case dungeon::DWARF:
      // The count equals the highest level only while levels unlock from 1 without gaps: levels 1,
      // 2 and 3 give 3, but 1, 2 and 5 would give 3 as well.
      return dwarf::dungeon_dwarf_info_mgr::instance().count();
    case dungeon::GATE:
      // Fixed, without asking the gate's store.
      return 1;
    case dungeon::FLAME:
      return flame::dungeon_flame_info_mgr::instance().count();
    case dungeon::VORUN:
      return vorun::dungeon_vorun_info_mgr::instance().count();
    default:
      return -1;
  }
}

std::shared_ptr<ns_reward::reward_data> dungeon_mgr::get_reward_data(dungeon_enum::index in_dungeon_index,
                                                                     int in_lv) const {
  const dungeon_row* row = row_of(in_dungeon_index);
  if (!row) return nullptr;
  // Must come before the general case: the vorun row's reward is only the marker -1, and its real
  // reward depends on the level.
  if (in_dungeon_index == dungeon::VORUN) return util_vorun_.get_reward_data(in_lv);
  // Built from the table row alone, so the level plays no part here.
  return std::make_shared<ns_reward::reward_data>(ns_reward::reward_enum::type::GOODS, row->reward, 1);
}

bool dungeon_mgr::reset_game_info(ns_scene::scene_enum::index in_scene_index) const {
  return converter_scene_dungeon_mgr::instance().get_dungeon_index(in_scene_index) != dungeon::NONE;
}

// This and the next three getters look a row up by its level, not by its position in the file, and
// give null when no row has that level.
std::shared_ptr<dwarf::dungeon_dwarf_data> dungeon_mgr::get_dwarf_data(int in_lv) const {
  return dwarf::local_data::instance().get_data_using_lv(in_lv);
}
std::shared_ptr<flame::dungeon_flame_data> dungeon_mgr::get_flame_data(int in_lv) const {
  return flame::local_data::instance().get_data_using_lv(in_lv);
}
std::shared_ptr<gate::dungeon_gate_data> dungeon_mgr::get_gate_data(int in_lv) const {
  return gate::local_data::instance().get_data_using_lv(in_lv);
}
std::shared_ptr<vorun::dungeon_vorun_data> dungeon_mgr::get_vorun_data(int in_lv) const {
  return vorun::local_data::instance().get_data_using_lv(in_lv);
}

ns_unit::monster::monster_enum::index dungeon_mgr::get_vorun_monster_index(int in_lv) const {
  return util_vorun_.get_monster_index(in_lv);
}

// ---- Texts and pictures.

std::string dungeon_mgr::str_name(dungeon_enum::index in_dungeon_index) const {
  const dungeon_row* row = row_of(in_dungeon_index);
  return row ? lang_mgr::instance().get_text(row->name_key) : std::string();
}

std::string dungeon_mgr::str_name(ns_scene::scene_enum::index in_scene_index) const {
  // A scene without a dungeon becomes NONE, which has no row, so the name is empty.
  return str_name(converter_scene_dungeon_mgr::instance().get_dungeon_index(in_scene_index));
}

std::string dungeon_mgr::str_lv(int in_lv) const { return ns_unit::unit_mgr::instance().str_lv(in_lv); }

std::string dungeon_mgr::str_lv_brief(int in_lv) const {
  // Levels start at 1, so anything lower gives an empty text instead of a label.
  if (in_lv < 1) return std::string();
  // For level 12, the text "12" goes through str_num and then replaces placeholder 0 of the
  // LV_BRIEF text.
  return lang_mgr::fill_placeholder(lang_mgr::instance().get_text("LV_BRIEF"), 0,
                                    util_mgr::instance().str_num(std::to_string(in_lv)));
}

engine::sprites::sprite_ptr dungeon_mgr::get_sprite(dungeon_enum::index in_dungeon_index) const {
  // Goes by way of the scene because the pictures are named after scenes; the overload below does
  // the checks.
  return get_sprite(converter_scene_dungeon_mgr::instance().get_scene_index(in_dungeon_index));
}

engine::sprites::sprite_ptr dungeon_mgr::get_sprite(ns_scene::scene_enum::index in_scene_index) const {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Without a scene manager there is no way to tell whether the scene is a dungeon, so no picture
  // is given.
  if (!scenes || !scenes->is_dungeon(in_scene_index)) return nullptr;
  // The sprite's name is the scene's enum number, not the dungeon's, so renumbering the scenes
  // would break the match with the atlas.
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::DUNGEON_PIC,
                                                    std::to_string(static_cast<int>(in_scene_index)));
}

// ---- Popups.

bool dungeon_mgr::show_select(select::tab_type in_type) const {
  return show(popup::DUNGEON_SELECT, ns_popup::popup::with(select::select_params{in_type}));
}

bool dungeon_mgr::show_overview(dungeon_enum::index in_dungeon_index) const {
  // The row decides which popup opens, while the dungeon's index travels in the parameters.
  const dungeon_row* row = row_of(in_dungeon_index);
  if (!row) return false;
  return show(row->overview, ns_popup::popup::with(overview_params{in_dungeon_index}));
}

bool dungeon_mgr::show_enter_popup(dungeon_enum::index in_dungeon_index, int in_lv) const {
  // Only the arguments' form is checked; whether the level is unlocked is not looked at here.
  if (in_dungeon_index == dungeon::NONE || in_lv < 1) return false;
  return show(popup::DUNGEON_ENTER, ns_popup::popup::with(enter_params{in_dungeon_index, in_lv}));
}

bool dungeon_mgr::show_result_dwarf(int in_lv, int in_normal_kill_count, int in_boss_kill_count,
                                    const number& in_reward, bool in_is_clear) const {
  if (in_lv < 1) return false;
  // The values fill the struct by position, so they must follow its field order. The total is
  // worked out here: 12 normal kills and 1 boss kill give 13.
  result_params params{dungeon::DWARF, in_lv, in_normal_kill_count, in_boss_kill_count,
                       in_normal_kill_count + in_boss_kill_count, in_reward, in_is_clear};
  return show(popup::DUNGEON_RESULT_DWARF, ns_popup::popup::with(std::move(params)));
}

bool dungeon_mgr::show_result_flame(int in_lv, int in_total_kill_count, const number& in_reward,
                                    bool in_is_clear) const {
  if (in_lv < 1) return false;
  // The caller supplies only the total, so the separate normal and boss counts are passed as 0;
  // the gate result below does the same.
  result_params params{dungeon::FLAME, in_lv, 0, 0, in_total_kill_count, in_reward, in_is_clear};
  return show(popup::DUNGEON_RESULT_FLAME, ns_popup::popup::with(std::move(params)));
}

bool dungeon_mgr::show_result_gate(int in_lv, int in_total_kill_count, const number& in_reward,
                                   bool in_is_clear) const {
  if (in_lv < 1) return false;
  result_params params{dungeon::GATE, in_lv, 0, 0, in_total_kill_count, in_reward, in_is_clear};
  return show(popup::DUNGEON_RESULT_GATE, ns_popup::popup::with(std::move(params)));
}

bool dungeon_mgr::show_result_vorun(int in_lv, bool in_is_clear) const {
  if (in_lv < 1) return false;
  // A vorun result carries just level and outcome, so those fields are set by name and the rest
  // keep their defaults.
  result_params params;
  params.dungeon = dungeon::VORUN;
  params.lv = in_lv;
  params.is_clear = in_is_clear;
  return show(popup::DUNGEON_RESULT_VORUN, ns_popup::popup::with(std::move(params)));
}

bool dungeon_mgr::show_sweep_dwarf(const number* in_reward) const {
  // The null check has to precede the dereference in the next statement; the other two sweep
  // popups follow the same pattern.
  if (!in_reward) return false;
  return show(popup::DUNGEON_SWEEP_DWARF, ns_popup::popup::with(sweep_params{dungeon::DWARF, *in_reward}));
}

bool dungeon_mgr::show_sweep_flame(const number* in_reward) const {
  if (!in_reward) return false;
  return show(popup::DUNGEON_SWEEP_FLAME, ns_popup::popup::with(sweep_params{dungeon::FLAME, *in_reward}));
}

bool dungeon_mgr::show_sweep_gate(const number* in_reward) const {
  if (!in_reward) return false;
  return show(popup::DUNGEON_SWEEP_GATE, ns_popup::popup::with(sweep_params{dungeon::GATE, *in_reward}));
}

bool dungeon_mgr::show_info_vorun(int in_lv) const {
  if (in_lv < 1) return false;
  return show(popup::DUNGEON_INFO_VORUN, ns_popup::popup::with(info_vorun_params{in_lv}));
}

// Shorthand for a popup with only title and description; the check for an empty description is
// left to the overload it calls.
bool dungeon_mgr::show_common_popup(const std::string& in_str_title, const std::string& in_str_desc) const {
  common_params params;
  params.title = in_str_title;
  params.desc = in_str_desc;
  return show_common_popup(std::move(params));
}

bool dungeon_mgr::show_common_popup(common_params in_params) const {
  // A description is required, whereas an empty title is let through.
  if (in_params.desc.empty()) return false;
  return show(popup::DUNGEON_COMMON_POPUP, ns_popup::popup::with(std::move(in_params)));
}

bool dungeon_mgr::show_common_confirm_popup(common_confirm_params in_params) const {
  if (in_params.desc.empty()) return false;
  return show(popup::DUNGEON_COMMON_CONFIRM_POPUP, ns_popup::popup::with(std::move(in_params)));
}

// Picks the language key for the refusal, fills in the sub text where it is used, and shows the
// result as an error notice.
bool dungeon_mgr::show_error_notice(dungeon_enum::error in_error, const std::string& in_str_sub) const {
  const char* key = nullptr;
  switch (in_error) {
    case dungeon_enum::error::STRANGE:
      key = "ERROR_NONE";
      break;
    case dungeon_enum::error::LV_NOT_SELECT:
      key = "DUNGEON_ERROR_LV_SELECT";
      break;
    case dungeon_enum::error::LV_NOT_ENABLE:
      key = "DUNGEON_ERROR_LV_CLEAR";
      break;
    case dungeon_enum::error::STAGE_NOT_CLEAR:
      key = "DUNGEON_ERROR_STAGE_CLEAR";
      break;
    case dungeon_enum::error::REWARD_BEST_EMPTY:
      key = "SWEEP_ERROR_REWARD";
      break;
    default:
      // A value outside the enum shows nothing.
      return false;
  }
  std::string text = lang_mgr::instance().get_text(key);
  // The only refusal whose text takes in_str_sub; for the others the argument is ignored.
  if (in_error == dungeon_enum::error::STAGE_NOT_CLEAR) text = lang_mgr::fill_placeholder(std::move(text), 0, in_str_sub);
  return ns_notice::notice_mgr::instance().show_error_notice_using_str(text);
}

// ---- Entry, result and sweep.

bool dungeon_mgr::enter(dungeon_enum::index in_dungeon_index, int in_lv, bool in_is_show_error) const {
  // Only picks the dungeon's own entry method, which receives the level and the error switch
  // unchanged. NONE and END are refused without a notice, even when errors are to be shown.
  switch (in_dungeon_index) {
    case dungeon::DWARF:
      return enter_dwarf(in_lv, in_is_show_error);
    case dungeon::GATE:
      return enter_gate(in_lv, in_is_show_error);
    case dungeon::FLAME:
      return enter_flame(in_lv, in_is_show_error);
    case dungeon::VORUN:
      return enter_vorun(in_lv, in_is_show_error);
    default:
      return false;
  }
}

std::shared_ptr<dungeon_mgr::number> dungeon_mgr::get_reward_best(dungeon_enum::index in_dungeon_index,
                                                                  int in_count) const {
  switch (in_dungeon_index) {
    case dungeon::DWARF:
      return util_dwarf_.get_reward_best(in_count);
    case dungeon::GATE:
      return util_gate_.get_reward_best(in_count);
    case dungeon::FLAME:
      return util_flame_.get_reward_best(in_count);
    default:
      // The vorun dungeon ends up here as well: best rewards are kept for the dwarf, gate and
      // flame dungeons only, so callers must expect null.
      return nullptr;
  }
}

// ---- Monster buffs.

ns_property::property_enum::index dungeon_mgr::get_monster_property_dwarf(int in_lv) const {
  // Property, dodge ratio and ability for one dungeon's monsters all come from the same buff
  // object, so the three stay in step for a level. The gate dungeon has no such getters.
  return util_monster_buff_dwarf_.get_property(in_lv);
}
ns_property::property_enum::index dungeon_mgr::get_monster_property_flame(int in_lv) const {
  return util_monster_buff_flame_.get_property(in_lv);
}
ns_property::property_enum::index dungeon_mgr::get_monster_property_vorun(int in_lv) const {
  return util_monster_buff_vorun_.get_property(in_lv);
}

float dungeon_mgr::get_monster_dodge_ratio_dwarf(int in_lv) const {
  return util_monster_buff_dwarf_.get_ratio_dodge(in_lv);
}
float dungeon_mgr::get_monster_dodge_ratio_flame(int in_lv) const {
  return util_monster_buff_flame_.get_ratio_dodge(in_lv);
}
float dungeon_mgr::get_monster_dodge_ratio_vorun(int in_lv) const {
  return util_monster_buff_vorun_.get_ratio_dodge(in_lv);
}

bool dungeon_mgr::make_monster_ability_dwarf(ns_ability::ability_container* io_ability_data, int in_lv,
                                             ns_property::property_enum::index in_property_defense) const {
  // The container is filled through the pointer, which is handed on unchecked together with the
  // defense property.
  return util_monster_buff_dwarf_.make_ability(io_ability_data, in_lv, in_property_defense);
}

bool dungeon_mgr::make_monster_ability_flame(ns_ability::ability_container* io_ability_data, int in_lv,
                                             ns_property::property_enum::index in_property_defense) const {
  return util_monster_buff_flame_.make_ability(io_ability_data, in_lv, in_property_defense);
}

bool dungeon_mgr::make_monster_ability_vorun(ns_ability::ability_container* io_ability_data, int in_lv,
                                             ns_property::property_enum::index in_property_defense) const {
  return util_monster_buff_vorun_.make_ability(io_ability_data, in_lv, in_property_defense);
}

// ---- Events and the auto switch.

bool dungeon_mgr::dispatch_info_refresh() {
  // With nobody listening, no timer is started.
  if (event_info_refresh.empty()) return false;
  ns_timer::timer* timer = ns_timer::timer::instance();
  // Without a timer the event is raised at once, inside the caller's own call.
  if (!timer) return event_info_refresh.raise();
  // Every request uses the same timer kind, so a burst such as the three requests of one counter
  // reset ends in a single redraw. The result tells whether the timer started, not whether a
  // listener ran; listeners are looked up when it fires.
  return timer->start(
      ns_timer::timer_enum::type::DELAY_REFRESH_DUNGEON_INFO, 1,
      [](const logic::enums::obj_list&) { dungeon_mgr::instance().event_info_refresh.raise(); }, nullptr, true);
}

// Raised immediately, unlike the info refresh, so listeners run before this returns.
bool dungeon_mgr::dispatch_restart() const { return event_restart.raise(); }

bool dungeon_mgr::dispatch_auto_refresh() const { return event_auto_refresh.raise(); }

void dungeon_mgr::set_is_enter_auto(bool in_value) {
  // Set before the event so that listeners read the new value; the event is raised even when the
  // value did not change.
  is_enter_auto_ = in_value;
  dispatch_auto_refresh();
}

bool dungeon_mgr::enter_auto(dungeon_enum::index in_dungeon_index) const {
  if (!is_enter_auto_) return false;
  // Uses the last level rather than the selected one, and passes false so that a refusal shows no
  // notice. With three dwarf levels unlocked it tries level 3; for the gate it is always level 1.
  return enter(in_dungeon_index, get_last_lv(in_dungeon_index), false);
}

}  // namespace ns_dungeon
