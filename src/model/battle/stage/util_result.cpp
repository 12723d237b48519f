/*
 * Moves the campaign's position after a battle and tells the rest of the game about it.
 * set_clear() pays the exp, and on the last wave runs set_next_stage(), which in turn runs
 * set_next_chapter() past the last stage; then it stores the next wave and saves. Two positions
 * are involved: the one being played, in stage_info_mgr, and the furthest one, in the level's
 * stage_info entry. They differ when an older stage is replayed, and the entry then stays where it
 * is. Much of the order matters, because the steps read the position that later steps overwrite.
 */
#include "src/model/battle/stage/util_result.h"

#include <algorithm>
#include <limits>

#include "src/services/app/shell/review_mgr.h"
#include "src/model/battle/stage/stage_enum.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/save/save_data_mgr.h"

namespace ns_stage {

namespace {

using boss_mode = game_enum::boss_battle_type;

}  // namespace

bool util_result::set_clear() {
  stage_info_mgr& place = stage_info_mgr::instance();
  const std::shared_ptr<stage_info> entry = place.get_item(place.current_lv());
  if (!entry) return false;
  is_stage_pass_ = false;
  // Read now, with the wave, because set_next_stage() below moves the current position and the
  // answer would then concern another stage.
  const bool is_first_clear = !place.is_current_chapter_clear_already();
  const int wave = place.current_wave();
  bool need_save_auto = false;
  bool need_log = false;
  if (is_first_clear && place.is_current_vorun_battle()) {
    game_mgr::instance().gc_collect(false);
    need_log = true;
  }
  // Must come before set_next_stage(): take_exp() looks up the current stage, so afterwards it
  // would pay for the next one.
  take_exp();

  int next_wave = wave + 1;
  if (wave >= stage_enum::MAX_WAVE) {
    set_next_stage(entry, is_first_clear);
    if (is_first_clear) {
      ns_review::review_mgr::instance().check_show_review_request(false,
                                                                  stage_mgr::instance().did_proper_stage_clear());
      need_save_auto = true;
    }
    // The position has already moved here, so both the check and the report use the stage to be
    // played next.
    if (is_last_chapter(entry)) {
      game_event_mgr::instance().dispatch_furthest_stage_clear(place.current_lv(), place.current_chapter(),
                                                               place.current_stage());
    }
    next_wave = 1;
  } else if (wave == stage_enum::MAX_WAVE - 1) {
    // In MANUAL the player loops waves 1 to 9 until the boss is challenged by hand.
    next_wave = game_info_mgr::instance().boss_battle_type() == boss_mode::MANUAL ? 1 : stage_enum::MAX_WAVE;
  }
  // Set before save(), so the stored position holds the new wave together with any new stage and
  // chapter.
  place.set_current_wave(next_wave);
  place.save(false);

  if (is_stage_pass_) {
    place.reset_prev_chapter();
    game_event_mgr::instance().dispatch_stage_pass_notice_visible(true);
  }
  game_event_mgr::instance().dispatch_wave_clear();
  if (need_save_auto) {
    // The save manager can be absent; the clear then still counts, just without an auto save.
    if (ns_save_data::save_data_mgr* saves = ns_save_data::save_data_mgr::instance()) {
      saves->save_auto(true, false, true, false, need_log);
    }
  }
  return true;
}

bool util_result::set_fail() {
  stage_info_mgr& place = stage_info_mgr::instance();
  // Losing a normal wave leaves the position as it is; only a lost boss sends the player back.
  if (!place.is_current_boss_battle()) return true;
  place.set_current_wave(1);
  stage_mgr::instance().try_cooltime_start();
  game_info_mgr& settings = game_info_mgr::instance();
  // Once in MANUAL, set_clear() leads from wave 9 back to wave 1 and no longer to the boss. Other
  // modes are left as they are.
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
  // Picked up by set_clear() once the position is saved, to raise the stage pass notice.
  if (step >= 2) is_stage_pass_ = true;
  // A jump stops at stage 100, so that boss cannot be skipped: 98 with a step of 5 gives 100, not
  // 103. Only a clear of stage 100 itself gives 101, the sign for the next chapter.
  int next = current < stage_enum::MAX_STAGE ? std::min(current + step, stage_enum::MAX_STAGE)
                                             : stage_enum::MAX_STAGE + 1;
  // The furthest point moves only while the player plays at the frontier.
  if (in_stage_info->lv() == place.current_lv() && in_stage_info->chapter == place.current_chapter() &&
      in_stage_info->stage < next) {
    // After stage 100 this holds 101 for a moment; set_next_chapter() puts it back to 1, as the
    // entry's chapter then lies behind the new one.
    in_stage_info->stage = next;
  }
  // The stage just cleared lies in the chapter being played.
  game_event_mgr::instance().dispatch_stage_clear(in_stage_info->lv(), place.current_chapter(), current);
  if (next > stage_enum::MAX_STAGE) {
    set_next_chapter(in_stage_info, in_is_first_clear);
    next = 1;
  }
  place.set_current_stage(next);
  stage_mgr::instance().try_cooltime_stop();
  if (in_is_first_clear) {
    // Carries the new position, unlike the stage clear report above: clearing chapter 3 stage 100
    // reports chapter 4 stage 1 here, but chapter 3 stage 100 there.
    game_event_mgr::instance().dispatch_stage_first_clear(in_stage_info->lv(), place.current_chapter(), next);
  }
  return true;
}

int util_result::get_stage_add(const std::shared_ptr<stage_info>& in_stage_info, bool in_is_first_clear,
                               int in_current_stage) const {
  if (!in_stage_info) return -1;
  if (!in_is_first_clear) return 1;
  const int pass = stage_mgr::instance().get_stage_pass(in_stage_info->lv(), in_stage_info->chapter, in_current_stage);
  // A pass of 1, 0 or a negative value all mean the plain single step.
  return pass < 2 ? 1 : pass;
}

bool util_result::set_next_chapter(const std::shared_ptr<stage_info>& in_stage_info, bool in_is_first_clear) {
  if (!in_stage_info) return false;
  stage_info_mgr& place = stage_info_mgr::instance();
  const int old = place.current_chapter();
  // A record at the last chapter an int holds stays there rather than wrapping.
  const int next = old < std::numeric_limits<int>::max() ? old + 1 : old;
  place.set_current_chapter(next);
  // When an older chapter is replayed the furthest point stays: leaving chapter 3 with the entry
  // at 7 makes 4 current and keeps 7.
  if (in_stage_info->chapter < next) {
    in_stage_info->chapter = next;
    in_stage_info->stage = 1;
  }
  // The next level is considered only for a first clear on the highest level there is; the chapter
  // report is tied to the same condition and names the chapter just finished.
  if (!in_is_first_clear || place.last_lv() != in_stage_info->lv()) return true;
  place.check_add_next_lv();
  game_event_mgr::instance().dispatch_chapter_first_clear(in_stage_info->lv(), old);
  return true;
}

bool util_result::is_last_chapter(const std::shared_ptr<stage_info>& in_stage_info) const {
  return in_stage_info && stage_info_mgr::instance().current_chapter() >= in_stage_info->chapter;
}

}  // namespace ns_stage
