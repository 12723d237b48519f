/*
 * Answers questions about the campaign and carries out the two actions that move the player here:
 * choosing a stage and challenging the boss. Both actions check their refusals first, then change
 * the position in stage_info_mgr, and only then ask battle_mgr for a restart. Progress questions
 * read the entries of stage_info_mgr, while reward and monster questions pass to the formula
 * helpers or to the two installed sources. The retry countdown reports through its own events,
 * which are passed on to this manager's listeners as remaining seconds.
 */
#include "src/model/battle/stage/stage_mgr.h"

#include <limits>

#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/stage/util_float.h"
#include "src/model/battle/stage/util_monster.h"
#include "src/model/battle/stage/util_monster_buff.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/save/save_data_mgr.h"
#include "src/model/player/user_info_mgr.h"

namespace ns_stage {

namespace {

// The text of a language key with "{0}" the number; "" below 1.
std::string str_key_num(const char* in_key, int in_value) {
  if (in_value < 1) return std::string();
  return lang_mgr::fill_placeholder(lang_mgr::instance().get_text(in_key), 0, util_mgr::instance().str_num(in_value));
}

// The order must match the CHAPTER_INDEX_ constants, because str_chapter_name uses the theme index
// directly: chapter 14 has index 2 and reads CHAPTER_NIGHT_CAT. The array size is fixed, so a
// missing name would leave a null pointer at the end without a compile error.
constexpr const char* CHAPTER_NAME_KEYS[stage_enum::CHAPTER_ROTATION_COUNT] = {
    "CHAPTER_STONIA", "CHAPTER_SLIME",     "CHAPTER_NIGHT_CAT", "CHAPTER_DEMON",
    "CHAPTER_HOLY_LAND", "CHAPTER_DAZZLE_FOREST", "CHAPTER_SNOW", "CHAPTER_RUIN_CITY",
    "CHAPTER_DEKOO",  "CHAPTER_MUSHROOM",  "CHAPTER_MOLOCH",    "CHAPTER_MOUNTAIN",
};

}  // namespace

stage_mgr& stage_mgr::instance() {
  static stage_mgr mgr;
  return mgr;
}

void stage_mgr::init() {
  util_exp_ = util_exp{};
  util_gold_ = util_gold{};
  util_result_ = util_result{};
  util_collection_ = util_collection{};
  util_equipment_ = util_equipment{};
  util_equipment_stone_ = util_equipment_stone{};
  init_try_cooltime();
}

// The first call comes from the constructor, when there is no countdown yet, hence the null test.
// A later call stops the old countdown before replacing it, so a retry wait in progress is
// dropped. The handlers are attached to the item itself and have to be added again for each new
// one.
bool stage_mgr::init_try_cooltime() {
  if (try_cooltime_) try_cooltime_->stop_timer();
  try_cooltime_ = std::make_unique<ns_cooltime::cooltime_item>(ns_timer::timer_enum::type::BOSS_TRY, false);
  try_cooltime_->event_update_sec.add(this, &stage_mgr::onTryCooltimeUpdate);
  try_cooltime_->event_complete.add(this, &stage_mgr::onTryCooltimeComplete);
  return true;
}

// --- events ---

bool stage_mgr::dispatch_level_select(int in_lv) const {
  if (in_lv < 1) return false;
  return event_level_select.raise(in_lv);
}

bool stage_mgr::dispatch_chapter_select(int in_chapter) const {
  if (in_chapter < 1) return false;
  return event_chapter_select.raise(in_chapter);
}

bool stage_mgr::dispatch_my_ranking_refresh(int in_lv, int in_rank) const {
  if (in_lv < 1 || in_rank < 1) return false;
  return event_my_ranking_refresh.raise(in_lv, in_rank);
}

// --- classification and progress ---

bool stage_mgr::is_boss_battle(int, int, int, int in_wave) const { return in_wave >= stage_enum::MAX_WAVE; }

// The clear test names stage 100 instead of in_stage, so a stage number above 100 is judged as
// stage 100.
bool stage_mgr::is_vorun_battle(int in_lv, int in_chapter, int in_stage, int in_wave) const {
  return in_stage >= stage_enum::MAX_STAGE && in_wave >= stage_enum::MAX_WAVE &&
         !is_clear_already(in_lv, in_chapter, stage_enum::MAX_STAGE);
}

// Agrees with is_vorun_battle, since the last line is reached only from wave 10 of stage 100
// upwards. For chapter 5, stage 100 wave 9 is NORMAL, stage 99 wave 10 is BOSS, and stage 100 wave
// 10 is VORUN until the level's entry has passed 5-100. A locked level has nothing cleared, so it
// gives VORUN there too.
stage_mgr::stage_type stage_mgr::get_stage_type(int in_lv, int in_chapter, int in_stage, int in_wave) const {
  if (in_wave < stage_enum::MAX_WAVE) return stage_type::NORMAL;
  if (in_stage < stage_enum::MAX_STAGE) return stage_type::BOSS;
  return is_clear_already(in_lv, in_chapter, stage_enum::MAX_STAGE) ? stage_type::BOSS : stage_type::VORUN;
}

bool stage_mgr::is_clear_already(int in_lv, int in_chapter, int in_stage) const {
  return stage_info_mgr::instance().is_clear(in_lv, in_chapter, in_stage);
}

bool stage_mgr::is_chapter_change_enable(int in_lv, int in_chapter, int in_stage) const {
  if (in_lv < 1 || in_chapter < 1 || in_stage < 1) return false;
  const std::shared_ptr<stage_info> info = stage_info_mgr::instance().get_item(in_lv);
  if (!info) return false;
  // Unlike is_clear, this accepts an equal stage, so the stage still to be won can be chosen. With
  // an entry at 3-41, the points 2-100 and 3-41 are allowed and 3-42 is refused.
  return info->chapter > in_chapter || (info->chapter == in_chapter && info->stage >= in_stage);
}

bool stage_mgr::is_newbie() const {
  const stage_info_mgr& stages = stage_info_mgr::instance();
  // With no level unlocked, last_lv and last_chapter are both -1, which also passes these tests.
  return ns_user::user_info_mgr::instance().starstone() <= 0 && stages.last_lv() <= 1 && stages.last_chapter() <= 1 &&
         stages.current_lv() == 1 && stages.current_chapter() == 1 && stages.current_stage() == 1;
}

int stage_mgr::convert_to_stage_include_chapter(int in_chapter, int in_stage) {
  if (in_chapter < 1 || in_stage < 1) return -1;
  // The 1LL makes the whole sum 64-bit, so it cannot overflow before the range test. Chapter 3,
  // stage 41 gives 2 x 100 + 41 = 241. The largest result is chapter 21474837, stage 47, and stage
  // 48 there gives -1. Stages above 100 are not refused, and 1-150 gives the same number as 2-50,
  // so only stages 1 to 100 convert back unchanged.
  const long long number = (in_chapter - 1LL) * stage_enum::MAX_STAGE + in_stage;
  return number > std::numeric_limits<int>::max() ? -1 : static_cast<int>(number);
}

// On false, both outputs keep the values they had.
bool stage_mgr::convert_to_stage(int in_stage_include_chapter, int& out_chapter, int& out_stage) {
  if (in_stage_include_chapter < 1) return false;
  out_chapter = util_float::ceil_div(in_stage_include_chapter, stage_enum::MAX_STAGE);
  out_stage = in_stage_include_chapter % stage_enum::MAX_STAGE;
  // The last stage of a chapter has remainder 0: 200 gives chapter 2 and remainder 0, read as
  // 2-100, while 201 gives 3-1.
  if (out_stage == 0) out_stage = stage_enum::MAX_STAGE;
  return true;
}

// --- formulas ---

std::shared_ptr<stage_mgr::number> stage_mgr::get_gold(int in_lv, int in_chapter, int in_stage) const {
  return util_gold_.get_value(in_lv, in_chapter, in_stage);
}

int stage_mgr::get_gold_play_count_for_levelup(std::int64_t in_hero_lv, int in_stage) const {
  return util_gold_.get_play_count_for_levelup(in_hero_lv, in_stage);
}

std::int64_t stage_mgr::get_gold_proper_hero_lv(int in_lv, int in_chapter, int in_stage) const {
  return util_gold_.get_proper_hero_lv(in_lv, in_chapter, in_stage);
}

// The two exp questions are not const, unlike the other formula questions: util_exp_ holds a
// cache, which init replaces with an empty one.
std::int64_t stage_mgr::get_exp_base(int in_lv) { return util_exp_.get_base_value(in_lv); }

std::int64_t stage_mgr::get_exp(int in_lv, int in_chapter, int in_stage) {
  return util_exp_.get_value(in_lv, in_chapter, in_stage);
}

int stage_mgr::get_equipment_index(ns_equipment::equipment_enum::type in_equipment_type, int in_lv,
                                   int in_chapter) const {
  // Two lookups in a row: the level and chapter give a type order, then the installed source turns
  // the equipment type and that order into an index. A negative order ends the search before the
  // source is asked, and the caller gets the same -1 for either gap.
  const int order = util_equipment_.get_type_order(in_lv, in_chapter);
  if (order < 0) return -1;
  const equipment_drop_source* equipment = equipment_drops_.get();
  return equipment ? equipment->get_index(in_equipment_type, order) : -1;
}

bool stage_mgr::is_equipment_owned(int in_index) const {
  const equipment_drop_source* equipment = equipment_drops_.get();
  return equipment && equipment->is_owned(in_index);
}

int stage_mgr::get_stage_pass(int in_lv, int in_chapter, int in_stage) const {
  const stage_pass_source* pass = stage_pass_.get();
  return pass ? pass->get_stage_pass(in_lv, in_chapter, in_stage) : -1;
}

float stage_mgr::get_equipment_index_prob(int in_lv, int in_chapter) const {
  return util_equipment_.get_prob(in_lv, in_chapter);
}

std::shared_ptr<stage_mgr::number> stage_mgr::get_equipment_stone_value(int in_lv, int in_chapter) const {
  return util_equipment_stone_.get_value(in_lv, in_chapter);
}

float stage_mgr::get_equipment_stone_prob(int in_lv, int in_chapter) const {
  return util_equipment_stone_.get_prob(in_lv, in_chapter);
}

int stage_mgr::get_collection_index(int in_lv, int in_chapter) const {
  return util_collection_.get_index(in_lv, in_chapter);
}

int stage_mgr::get_collection_value(int in_lv, int in_chapter) const {
  return util_collection_.get_value(in_lv, in_chapter);
}

float stage_mgr::get_collection_prob(int in_lv, int in_chapter) const {
  return util_collection_.get_prob(in_lv, in_chapter);
}

// The monster questions from here on use functions that need no object, so init has nothing to
// renew for them.
stage_mgr::monster_index stage_mgr::get_monster_index(int in_lv, int in_chapter, int in_stage, int in_wave) const {
  return util_monster::get_monster_index(in_lv, in_chapter, in_stage, in_wave);
}

std::int64_t stage_mgr::get_monster_lv(int in_lv, int in_chapter, int in_stage, int in_wave) const {
  return util_monster::get_monster_lv(in_lv, in_chapter, in_stage, in_wave);
}

stage_mgr::monster_index stage_mgr::get_vorun_index(int in_chapter_index) const {
  return util_monster::get_vorun(in_chapter_index);
}

int stage_mgr::get_difficulty_lv(int in_lv, int in_chapter) const {
  return util_monster_buff::get_difficulty_lv(in_lv, in_chapter);
}

ns_property::property_enum::index stage_mgr::get_monster_property(int in_lv, int in_chapter) const {
  return util_monster_buff::get_property(in_lv, in_chapter);
}

bool stage_mgr::make_monster_ability(ns_ability::ability_container* io_ability_data, int in_lv, int in_chapter,
                                     ns_property::property_enum::index in_property_defense) const {
  return util_monster_buff::make_ability(io_ability_data, in_lv, in_chapter, in_property_defense);
}

float stage_mgr::get_monster_dodge(int in_lv, int in_chapter) const {
  return util_monster_buff::get_ratio_dodge(in_lv, in_chapter);
}

// --- the boss challenge ---

bool stage_mgr::boss_battle_start() {
  stage_info_mgr& place = stage_info_mgr::instance();
  // Both refusals come before any change. The countdown test needs at least 1 second remaining, so
  // with 0.4 seconds left, or with -1 for no countdown, the challenge goes ahead.
  if (place.is_current_boss_battle() || is_try_cooltime_exist()) return false;
  // Has to precede the restart, so that the battle starts from the boss wave. The wave stays at 10
  // even if the restart answers false.
  place.set_current_wave(stage_enum::MAX_WAVE);
  return battle_mgr::instance().dispatch_battle_restart();
}

bool stage_mgr::try_cooltime_start() {
  return try_cooltime_ ? try_cooltime_->start_timer(static_cast<float>(stage_enum::BOSS_BATTLE_FAIL_COOLTIME)) : false;
}

// True means that a countdown object exists, not that it was running.
bool stage_mgr::try_cooltime_stop() {
  if (!try_cooltime_) return false;
  try_cooltime_->stop_timer();
  return true;
}

float stage_mgr::try_cooltime_remain_sec() const {
  return try_cooltime_ ? try_cooltime_->cooltime_remain_sec() : -1.0f;
}

// The event says only that time has passed; the seconds are read from the countdown itself, so
// listeners and try_cooltime_remain_sec use the same source.
void stage_mgr::onTryCooltimeUpdate(ns_timer::timer_enum::type) {
  dispatch_boss_try_cooltime_refresh(try_cooltime_remain_sec());
}

// Sends one last refresh at the end. Without it, listeners would be left with the value of the
// last whole-second step.
void stage_mgr::onTryCooltimeComplete(ns_timer::timer_enum::type) {
  dispatch_boss_try_cooltime_refresh(try_cooltime_remain_sec());
}

// --- selection and popups ---

bool stage_mgr::select_stage(int in_lv, int in_chapter, int in_stage) {
  if (in_lv < 1 || in_chapter < 1 || in_stage < 1) return false;
  stage_info_mgr& place = stage_info_mgr::instance();
  ns_notice::notice_mgr& notice = ns_notice::notice_mgr::instance();
  // Tested first because the current position can also pass the tests below, and choosing it would
  // then restart the battle at wave 1.
  if (in_lv == place.current_lv() && in_chapter == place.current_chapter() && in_stage == place.current_stage()) {
    notice.show_error_notice("STAGE_SELECT_ERROR_CURRENT");
    return false;
  }
  // Must come before the progress test, which also fails for a locked level and would show the
  // notice meant for a stage out of reach.
  if (!place.get_item(in_lv)) {
    notice.show_error_notice("");
    return false;
  }
  if (!is_chapter_change_enable(in_lv, in_chapter, in_stage)) {
    notice.show_error_notice("STAGE_SELECT_ERROR_PREV");
    return false;
  }
  // The entry was found above, so the level check inside the setter keeps this level and does not
  // fall back to 1.
  place.set_current_lv(in_lv);
  place.set_current_chapter(in_chapter);
  place.set_current_stage(in_stage);
  // The wave is set as well, since otherwise a player leaving a boss wave would arrive at the boss
  // wave of the chosen stage.
  place.set_current_wave(1);
  // Must follow the setters, which each record the value they replace. It makes is_chapter_changed
  // true even for a move inside one chapter, such as 3-41 to 3-12, and stops a move away from
  // 3-100 wave 10 from counting as a previous vorun fight.
  place.reset_prev_chapter();
  place.save(false);
  // Without a save-data manager only this step is left out; the move itself still stands.
  if (ns_save_data::save_data_mgr* saves = ns_save_data::save_data_mgr::instance()) saves->save_auto(false);
  // The answer is not used, so the true returned below tells that the position moved, not that the
  // battle restarted.
  battle_mgr::instance().dispatch_battle_restart();
  game_event_mgr::instance().dispatch_stage_select(in_lv, in_chapter, in_stage);
  return true;
}

bool stage_mgr::show_select() const {
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::STAGE_SELECT, nullptr);
}

bool stage_mgr::show_guide_fail() const {
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::STAGE_GUIDE_FAIL, nullptr);
}

// --- texts ---

std::string stage_mgr::str_lv(int in_lv) const { return str_key_num("STAGE_LV", in_lv); }
std::string stage_mgr::str_chapter(int in_chapter) const { return str_key_num("CHAPTER", in_chapter); }
std::string stage_mgr::str_chapter_eng(int in_chapter) const { return str_key_num("CHAPTER_ENG", in_chapter); }
std::string stage_mgr::str_stage(int in_stage) const { return str_key_num("STAGE_PHASE", in_stage); }

std::string stage_mgr::str_wave(int in_wave) const {
  if (in_wave < 1) return std::string();
  const util_mgr& u = util_mgr::instance();
  // The inner call fills {0} and the outer one {1}, so wave 3 reads 3/10.
  return lang_mgr::fill_placeholder(lang_mgr::fill_placeholder("{0}/{1}", 0, u.str_num(in_wave)), 1,
                                    u.str_num(stage_enum::MAX_WAVE));
}

// The space is added even when one of the parts is empty because its number is below 1.
std::string stage_mgr::str_chapter_stage(int in_chapter, int in_stage) const {
  return str_chapter(in_chapter) + " " + str_stage(in_stage);
}

std::string stage_mgr::str_lv_chapter(int in_lv, int in_chapter) const {
  return str_lv(in_lv) + " " + str_chapter(in_chapter);
}

std::string stage_mgr::str_distance(int in_distance) const {
  if (in_distance < 1) return std::string();
  return util_mgr::instance().str_num(in_distance) + "m";
}

std::string stage_mgr::str_chapter_name(int in_chapter_index) const {
  // Guards the array read below. It also covers the -1 that get_chapter_index gives for a chapter
  // below 1. The argument is a theme index, not a chapter number, so chapter 13 has to be passed
  // as 1.
  if (in_chapter_index < 0 || in_chapter_index >= stage_enum::CHAPTER_ROTATION_COUNT) return std::string();
  return lang_mgr::instance().get_text(CHAPTER_NAME_KEYS[in_chapter_index]);
}

}  // namespace ns_stage
