// ns_stage::stage_mgr: the one entry point to the campaign's rules. It classifies a position
// (normal wave, boss wave, vorun fight), tells whether a stage is cleared or may be selected,
// moves the player on a selection, runs the boss challenge and its 10 s retry countdown (scaled
// game time), formats the stage texts, converts chapter-and-stage to an absolute stage number and
// back, and forwards every formula question to the reward and monster formulas and every won or
// lost wave to util_result. The position itself is stage_info_mgr's. Plain process-wide manager,
// main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/model/battle/rules/property_enum.h"
#include "src/model/battle/stage/equipment_drop_source.h"
#include "src/model/battle/stage/local_data.h"
#include "src/model/battle/stage/ranking_near_user_data.h"
#include "src/model/battle/stage/stage_enum.h"
#include "src/model/battle/stage/stage_pass_source.h"
#include "src/model/battle/stage/util_collection.h"
#include "src/model/battle/stage/util_equipment.h"
#include "src/model/battle/stage/util_equipment_stone.h"
#include "src/model/battle/stage/util_exp.h"
#include "src/model/battle/stage/util_gold.h"
#include "src/model/battle/stage/util_result.h"
#include "src/model/battle/unit/monster_enum.h"
#include "src/framework/core/event.h"
#include "src/services/game/cooltime_item.h"
#include "src/framework/core/infinity_number.h"
#include "src/model/player/equipment_enum.h"
#include "src/framework/core/single_door.h"

namespace ns_ability {
class ability_container;
}  // namespace ns_ability

namespace ns_stage {

class stage_mgr {
 public:
  static constexpr const char* TAG = "ns_stage.stage_mgr";
  using stage_type = stage_enum::stage_type;
  using monster_index = ns_unit::monster::monster_enum::index;
  using number = lib_infinity_number::infinity_number;

  using delegate_boss_try_cooltime_refresh = void(float in_sec);
  using delegate_level_select = void(int in_lv);
  using delegate_chapter_select = void(int in_chapter);
  using delegate_my_ranking_refresh = void(int in_lv, int in_rank);
  using delegate_next_ranker_set = void(const std::vector<ns_ranking::ranking_near_user_data>* in_list);

  static stage_mgr& instance();

  // Fresh formula objects (an empty exp cache) and a fresh retry countdown, listeners kept.
  void init();

  // --- events (each raiser answers false when nobody listens) ---
  ns_custom::event<delegate_boss_try_cooltime_refresh> event_boss_try_cooltime_refresh;
  ns_custom::event<delegate_level_select> event_level_select;
  ns_custom::event<delegate_chapter_select> event_chapter_select;
  ns_custom::event<delegate_my_ranking_refresh> event_my_ranking_refresh;
  ns_custom::event<delegate_next_ranker_set> event_near_ranker_set;
  bool dispatch_boss_try_cooltime_refresh(float in_sec) const { return event_boss_try_cooltime_refresh.raise(in_sec); }
  // Refused for a level below 1.
  bool dispatch_level_select(int in_lv) const;
  // Refused for a chapter below 1.
  bool dispatch_chapter_select(int in_chapter) const;
  // Refused unless level and rank are both 1 or more.
  bool dispatch_my_ranking_refresh(int in_lv, int in_rank) const;
  bool dispatch_near_ranker_set(const std::vector<ns_ranking::ranking_near_user_data>* in_list) const {
    return event_near_ranker_set.raise(in_list);
  }

  // --- classification and progress ---
  // The chapter's theme: chapter mod 12 (chapter 12 is STONIA 0, chapter 13 SLIME 1); -1 below 1.
  static int get_chapter_index(int in_chapter) {
    return in_chapter < 1 ? -1 : in_chapter % stage_enum::CHAPTER_ROTATION_COUNT;
  }
  // Wave 10 or more (the vorun fight too).
  bool is_boss_battle(int in_lv, int in_chapter, int in_stage, int in_wave) const;
  // Wave 10 or more of stage 100 or more, stage 100 of that chapter not cleared on that level.
  bool is_vorun_battle(int in_lv, int in_chapter, int in_stage, int in_wave) const;
  stage_type get_stage_type(int in_lv, int in_chapter, int in_stage, int in_wave) const;
  // The player's record on that level has passed the point (stage_info_mgr::is_clear).
  bool is_clear_already(int in_lv, int in_chapter, int in_stage) const;
  // Far enough for the store review to be asked for: level 1 has passed chapter 1, stage 100.
  bool did_proper_stage_clear() const { return is_clear_already(1, 1, stage_enum::MAX_STAGE); }
  // May the player go there: a cleared point, or the furthest stage of the furthest chapter.
  bool is_chapter_change_enable(int in_lv, int in_chapter, int in_stage) const;
  // Never refuses (the callers would refuse during a boss battle).
  bool check_boss_battle_ing() const { return false; }
  // An untouched account: no star stone, no level above 1, the top level's furthest chapter at
  // most 1 and the position at level 1, chapter 1, stage 1 (any wave).
  bool is_newbie() const;
  // (chapter - 1) x 100 + stage; -1 when either is below 1 or the number passes the int range.
  static int convert_to_stage_include_chapter(int in_chapter, int in_stage);
  // chapter = ceiling(number / 100), stage = number mod 100 with 0 read as 100; false below 1.
  static bool convert_to_stage(int in_stage_include_chapter, int& out_chapter, int& out_stage);

  // --- formulas ---
  local_data::data_ptr get_data(int in_lv) const { return local_data::instance().get_data_using_lv(in_lv); }
  std::shared_ptr<number> get_gold(int in_lv, int in_chapter, int in_stage) const;
  int get_gold_play_count_for_levelup(std::int64_t in_hero_lv, int in_stage) const;
  std::int64_t get_gold_proper_hero_lv(int in_lv, int in_chapter, int in_stage) const;
  std::int64_t get_exp_base(int in_lv);
  std::int64_t get_exp(int in_lv, int in_chapter, int in_stage);
  // The equipment of that type a clear of the level and chapter may drop (the equipment of the
  // chapter's type order); -1 when none.
  int get_equipment_index(ns_equipment::equipment_enum::type in_equipment_type, int in_lv, int in_chapter) const;
  float get_equipment_index_prob(int in_lv, int in_chapter) const;
  std::shared_ptr<number> get_equipment_stone_value(int in_lv, int in_chapter) const;
  float get_equipment_stone_prob(int in_lv, int in_chapter) const;
  // The collection (a collection_enum::index) a clear of the level and chapter may drop; -1 when
  // none.
  int get_collection_index(int in_lv, int in_chapter) const;
  int get_collection_value(int in_lv, int in_chapter) const;
  float get_collection_prob(int in_lv, int in_chapter) const;
  monster_index get_monster_index(int in_lv, int in_chapter, int in_stage, int in_wave) const;
  std::int64_t get_monster_lv(int in_lv, int in_chapter, int in_stage, int in_wave) const;
  monster_index get_vorun_index(int in_chapter_index) const;
  int get_difficulty_lv(int in_lv, int in_chapter) const;
  ns_property::property_enum::index get_monster_property(int in_lv, int in_chapter) const;
  bool make_monster_ability(ns_ability::ability_container* io_ability_data, int in_lv, int in_chapter,
                            ns_property::property_enum::index in_property_defense) const;
  float get_monster_dodge(int in_lv, int in_chapter) const;

  // --- the doors (the composition root installs them; see single_door for a missing one) ---
  void install_equipment_drops(const std::vector<equipment_drop_source*>& in_sources) {
    equipment_drops_.install(in_sources);
  }
  void install_stage_pass(const std::vector<stage_pass_source*>& in_sources) { stage_pass_.install(in_sources); }
  const equipment_drop_source* installed_equipment_drops() const { return equipment_drops_.installed(); }
  const stage_pass_source* installed_stage_pass() const { return stage_pass_.installed(); }
  // The stages a first clear there advances (the stage pass); -1 without the source.
  int get_stage_pass(int in_lv, int in_chapter, int in_stage) const;
  // My team owns the equipment; false without the source.
  bool is_equipment_owned(int in_index) const;

  // --- results (once per won or lost wave, after the wave's reward) ---
  bool set_clear() { return util_result_.set_clear(); }
  bool set_fail() { return util_result_.set_fail(); }

  // --- the boss challenge ---
  // Refused during a boss wave and while the retry countdown shows 1 s or more; else wave 10 and
  // the battle restart's answer.
  bool boss_battle_start();
  // The retry countdown: 10 s of game time after a lost boss; false without it.
  bool try_cooltime_start();
  bool try_cooltime_stop();
  // Remaining seconds; -1 when none runs.
  float try_cooltime_remain_sec() const;
  bool is_try_cooltime_exist() const { return try_cooltime_remain_sec() >= 1.0f; }
  // The countdown's whole-second steps and its end: raise the refresh with the remaining seconds.
  void onTryCooltimeUpdate(ns_timer::timer_enum::type in_time_type);
  void onTryCooltimeComplete(ns_timer::timer_enum::type in_time_type);
  // The countdown itself (null before init); for the boss button and tests.
  ns_cooltime::cooltime_item* try_cooltime() const { return try_cooltime_.get(); }

  // --- selection and popups ---
  // Moves the player to a cleared point of an unlocked level (error notices for the current
  // position, a locked level and a point beyond the furthest one); true when it moved.
  bool select_stage(int in_lv, int in_chapter, int in_stage);
  // The popups STAGE_SELECT and STAGE_GUIDE_FAIL; the popup manager's answer (false while their
  // screens' templates are not registered).
  bool show_select() const;
  bool show_guide_fail() const;

  // --- texts (numbers as util_mgr::str_num; "" below 1) ---
  std::string str_lv(int in_lv) const;
  std::string str_chapter(int in_chapter) const;
  std::string str_chapter_eng(int in_chapter) const;
  std::string str_stage(int in_stage) const;
  // "{wave}/10".
  std::string str_wave(int in_wave) const;
  std::string str_chapter_stage(int in_chapter, int in_stage) const;
  std::string str_lv_chapter(int in_lv, int in_chapter) const;
  // "{distance}m".
  std::string str_distance(int in_distance) const;
  // The theme's name; "" outside 0..11.
  std::string str_chapter_name(int in_chapter_index) const;

 private:
  stage_mgr() { init(); }
  bool init_try_cooltime();

  util_exp util_exp_;
  util_gold util_gold_;
  util_result util_result_;
  util_collection util_collection_;
  util_equipment util_equipment_;
  util_equipment_stone util_equipment_stone_;
  std::unique_ptr<ns_cooltime::cooltime_item> try_cooltime_;
  // Kept by init: the doors live for the process.
  single_door<equipment_drop_source> equipment_drops_{equipment_drop_source::TAG};
  single_door<stage_pass_source> stage_pass_{stage_pass_source::TAG};
};

}  // namespace ns_stage
