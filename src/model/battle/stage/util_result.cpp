#include "src/model/battle/stage/util_result.h"

#include <algorithm>
#include <limits>

#include "src/services/app/shell/review_mgr.h"
#include "src/model/battle/stage/stage_enum.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/badge/badge_info_mgr_my.h"
#include "src/features/buff_bless/buff_bless_connect_mgr.h"
#include "src/features/mission/daily/mission_daily_info_mgr.h"
#include "src/features/newbie_buff/newbie_buff_mgr.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/features/quest/quest_mgr.h"
#include "src/features/ranking/ranking_connect_mgr.h"
#include "src/services/save/save_data_mgr.h"

namespace ns_stage {

namespace {

using boss_mode = game_enum::boss_battle_type;
using mission = ns_mission::daily::mission_daily_enum::index;

// Every won wave counts for these daily missions.
constexpr mission STAGE_CLEAR_MISSIONS[] = {mission::STAGE_CLEAR_1, mission::STAGE_CLEAR_2, mission::STAGE_CLEAR_3,
                                            mission::STAGE_CLEAR_4, mission::STAGE_CLEAR_5, mission::STAGE_CLEAR_6,
                                            mission::STAGE_CLEAR_7};

// The stage from which the gold blessing can run, reached by a first clear of chapter 1 stage 10.
constexpr int BUFF_GOLDY_ENABLE_STAGE = 11;

}  // namespace

bool util_result::set_clear() {
  stage_info_mgr& place = stage_info_mgr::instance();
  const std::shared_ptr<stage_info> entry = place.get_item(place.current_lv());
  if (!entry) return false;
  is_stage_pass_ = false;
  const bool is_first_clear = !place.is_current_chapter_clear_already();
  const int wave = place.current_wave();
  bool need_save_auto = false;
  bool need_log = false;
  if (is_first_clear && place.is_current_vorun_battle()) {
    game_mgr::instance().gc_collect(false);
    need_log = true;
  }
  take_exp();

  int next_wave = wave + 1;
  if (wave >= stage_enum::MAX_WAVE) {
    set_next_stage(entry, is_first_clear);
    if (is_first_clear) {
      ns_review::review_mgr::instance().check_show_review_request(false,
                                                                  stage_mgr::instance().did_proper_stage_clear());
      need_save_auto = true;
    }
    if (is_last_chapter(entry)) {
      ns_ranking::ranking_connect_mgr::instance().ranking_stage_set(place.current_lv(), place.current_chapter(),
                                                                    place.current_stage());
    }
    next_wave = 1;
  } else if (wave == stage_enum::MAX_WAVE - 1) {
    // In MANUAL the player loops waves 1 to 9 until the boss is challenged by hand.
    next_wave = game_info_mgr::instance().boss_battle_type() == boss_mode::MANUAL ? 1 : stage_enum::MAX_WAVE;
  }
  place.set_current_wave(next_wave);
  place.save(false);

  if (is_stage_pass_) {
    place.reset_prev_chapter();
    ns_newbie_buff::newbie_buff_mgr::instance().dispatch_notice_visible(true);
  }
  for (mission m : STAGE_CLEAR_MISSIONS) ns_mission::daily::mission_daily_info_mgr::instance().add_value(m, 1);
  if (need_save_auto) {
    if (ns_save_data::save_data_mgr* saves = ns_save_data::save_data_mgr::instance()) {
      saves->save_auto(true, false, true, false, need_log);
    }
  }
  return true;
}

bool util_result::set_fail() {
  stage_info_mgr& place = stage_info_mgr::instance();
  if (!place.is_current_boss_battle()) return true;
  place.set_current_wave(1);
  stage_mgr::instance().try_cooltime_start();
  game_info_mgr& settings = game_info_mgr::instance();
  if (settings.boss_battle_type() == boss_mode::SEMI_AUTO) settings.set_boss_battle_type(boss_mode::MANUAL);
  return true;
}

bool util_result::take_exp() const {
  const auto hero = ns_unit::hero::hero_mgr::instance().devo_info();
  if (!hero) return false;
  const stage_info_mgr& place = stage_info_mgr::instance();
  const std::int64_t exp =
      stage_mgr::instance().get_exp(place.current_lv(), place.current_chapter(), place.current_stage());
  if (exp <= 0) return false;
  hero->add_exp(exp);
  ns_unit::hero::hero_info_mgr_my::instance().save(false);
  return true;
}

bool util_result::set_next_stage(const std::shared_ptr<stage_info>& in_stage_info, bool in_is_first_clear) {
  if (!in_stage_info) return false;
  stage_info_mgr& place = stage_info_mgr::instance();
  const int current = place.current_stage();
  const int step =
      util_mgr::instance().find_value(get_stage_add(in_stage_info, in_is_first_clear, current), 1, STAGE_ADD_MAX);
  if (step >= 2) is_stage_pass_ = true;
  int next = current < stage_enum::MAX_STAGE ? std::min(current + step, stage_enum::MAX_STAGE)
                                             : stage_enum::MAX_STAGE + 1;
  // The furthest point moves only while the player plays at the frontier.
  if (in_stage_info->lv() == place.current_lv() && in_stage_info->chapter == place.current_chapter() &&
      in_stage_info->stage < next) {
    in_stage_info->stage = next;
  }
  // The stage just cleared lies in the chapter being played.
  add_quest(in_stage_info->lv(), place.current_chapter(), current);
  if (next > stage_enum::MAX_STAGE) {
    set_next_chapter(in_stage_info, in_is_first_clear);
    next = 1;
  }
  place.set_current_stage(next);
  stage_mgr::instance().try_cooltime_stop();
  if (in_is_first_clear && in_stage_info->lv() == 1 && place.current_chapter() == 1 &&
      next == BUFF_GOLDY_ENABLE_STAGE) {
    ns_buff_bless::buff_bless_connect_mgr::instance().buff_goldy_refresh(false, -1, true);
  }
  return true;
}

int util_result::get_stage_add(const std::shared_ptr<stage_info>& in_stage_info, bool in_is_first_clear,
                               int in_current_stage) const {
  if (!in_stage_info) return -1;
  if (!in_is_first_clear) return 1;
  const int pass = ns_newbie_buff::newbie_buff_mgr::instance().get_stage_pass(in_stage_info->lv(),
                                                                             in_stage_info->chapter, in_current_stage);
  return pass < 2 ? 1 : pass;
}

bool util_result::set_next_chapter(const std::shared_ptr<stage_info>& in_stage_info, bool in_is_first_clear) {
  if (!in_stage_info) return false;
  stage_info_mgr& place = stage_info_mgr::instance();
  const int old = place.current_chapter();
  // A record at the last chapter an int holds stays there rather than wrapping.
  const int next = old < std::numeric_limits<int>::max() ? old + 1 : old;
  place.set_current_chapter(next);
  if (in_stage_info->chapter < next) {
    in_stage_info->chapter = next;
    in_stage_info->stage = 1;
  }
  if (!in_is_first_clear || place.last_lv() != in_stage_info->lv()) return true;
  place.check_add_next_lv();
  check_badge_take(in_stage_info->lv(), old);
  return true;
}

bool util_result::is_last_chapter(const std::shared_ptr<stage_info>& in_stage_info) const {
  return in_stage_info && stage_info_mgr::instance().current_chapter() >= in_stage_info->chapter;
}

bool util_result::add_quest(int in_lv, int in_chapter, int in_stage) const {
  const ns_quest::quest_enum::index quest =
      ns_quest::quest_mgr::instance().get_stage_clear_quest_index(in_lv, in_chapter, in_stage);
  if (quest == ns_quest::quest_enum::index::NONE) return false;
  return ns_quest::quest_info_mgr::instance().add_count(quest, 1);
}

bool util_result::check_badge_take(int in_lv, int in_chapter) const {
  if (in_chapter != stage_enum::BASE_CHAPTER_COUNT) return false;
  using badge = ns_badge::badge_enum::index;
  if (in_lv == 1) return ns_badge::badge_info_mgr_my::instance().add_item(badge::CLEAR_LV_1);
  if (in_lv == stage_enum::MAX_LV) return ns_badge::badge_info_mgr_my::instance().add_item(badge::CLEAR_LV_12);
  return false;
}

}  // namespace ns_stage
