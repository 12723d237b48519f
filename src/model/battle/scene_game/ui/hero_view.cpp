/*
 * Keeps the hero panel in step with the hero, berserker and badge managers. awake subscribes and
 * draws everything once; after that each event redraws its own part, and a general hero event
 * redraws the whole panel. The berserker gauge has two sources, the charge and the remaining time
 * of the running mode, and the handlers check the mode so that they do not write over each other.
 */
#include "src/model/battle/scene_game/ui/hero_view.h"

#include "src/features/profile/profile_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/model/battle/rules/level/unit_level_data.h"
#include "src/model/battle/unit/hero/util_exp.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/game/time_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/battle/objects/berserker/berserker_cooltime_mgr.h"
#include "src/model/battle/objects/berserker/berserker_enum.h"
#include "src/model/battle/objects/berserker/berserker_mode_mgr.h"
#include "src/features/badge_equip/badge_equip_info_mgr.h"
#include "src/features/badge_equip/badge_equip_mgr.h"

namespace ns_scene_game {

namespace {


}  // namespace

void hero_view::awake() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, txt_info_.get(), "txt_info");
  u.check_null(TAG, exp_gauge_.get(), "exp_gauge");
  u.check_null(TAG, berserker_gauge_.get(), "berserker_gauge");
  u.check_null(TAG, badge_.get(), "badge");
  add_event();
  refresh();
}

// Every subscription made here has its counterpart in remove_event. A handler added to one list
// only would stay registered after removal, so the two methods have to change together.
bool hero_view::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  auto& heroes = ns_unit::hero::hero_mgr::instance();
  heroes.event_exp_refresh.add(this, &hero_view::onExpRefresh);
  heroes.event_lv_refresh.add(this, &hero_view::onLvRefresh);
  heroes.event_refresh.add(this, &hero_view::onHeroRefresh);
  auto& berserker = ns_berserker::berserker_mode_mgr::instance();
  berserker.event_gauge_refresh.add(this, &hero_view::onBerserkerGaugeRefresh);
  berserker.event_time_refresh.add(this, &hero_view::onBerserkerTimeRefresh);
  ns_badge_equip::badge_equip_mgr::instance().event_refresh.add(this, &hero_view::onBadgeEquipRefresh);
  return true;
}

bool hero_view::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  auto& heroes = ns_unit::hero::hero_mgr::instance();
  heroes.event_exp_refresh.remove(this, &hero_view::onExpRefresh);
  heroes.event_lv_refresh.remove(this, &hero_view::onLvRefresh);
  heroes.event_refresh.remove(this, &hero_view::onHeroRefresh);
  auto& berserker = ns_berserker::berserker_mode_mgr::instance();
  berserker.event_gauge_refresh.remove(this, &hero_view::onBerserkerGaugeRefresh);
  berserker.event_time_refresh.remove(this, &hero_view::onBerserkerTimeRefresh);
  ns_badge_equip::badge_equip_mgr::instance().event_refresh.remove(this, &hero_view::onBadgeEquipRefresh);
  return true;
}

// Each setter checks its own widget and data, so one missing piece leaves the other parts of the
// panel up to date.
void hero_view::refresh() {
  set_exp();
  set_lv();
  set_berserker_gauge();
  set_badge();
}

bool hero_view::set_badge() {
  if (!badge_) return false;
  using badge_index = ns_badge::badge_enum::index;
  const int worn = ns_badge_equip::badge_equip_info_mgr::get_badge_index(team_type::MY_TEAM,
                                                                         ns_scene::scene_enum::index::NONE, -1);
  const bool drawn = badge_->set_info(static_cast<badge_index>(worn));
  // Visibility follows the draw result, so an earlier badge does not stay on screen once the new
  // one cannot be drawn.
  util_mgr::instance().set_visible_obj(&badge_->game_obj(), drawn);
  return drawn;
}

bool hero_view::set_exp() {
  if (!exp_gauge_) return false;
  const auto hero = ns_unit::hero::hero_mgr::instance().devo_info();
  if (!hero) return false;
  // The level data is worked out from the hero's experience on each call, not stored in the panel.
  // Without a hero or level data the gauge keeps its last content.
  const auto level = ns_unit::hero::util_exp::make_level_data(hero->exp());
  if (!level) return false;
  const std::int64_t gained = level->current_exp_from_current_lv();
  const std::int64_t span = level->next_exp_from_current_lv();
  // The text and the fill take the same pair, so the printed numbers and the bar agree; with 200
  // gained of a span of 500 both describe 200 out of 500.
  exp_gauge_->set_text(gained, span);
  // A span below 1 leaves the fill as it was.
  exp_gauge_->set_gauge(gained, span);
  return true;
}

bool hero_view::set_lv() {
  if (!txt_info_) return false;
  const auto hero = ns_unit::hero::hero_mgr::instance().devo_info();
  if (!hero) return false;
  // Level and nickname share one text widget, so a level change rewrites both.
  txt_info_->set_text(ns_unit::unit_mgr::instance().str_lv(hero->lv()) + " " + game_info_mgr::instance().nickname());
  return true;
}

bool hero_view::set_berserker_gauge(int in_current, int in_max) {
  // Rejecting a maximum below 1 also keeps zero out of the division below.
  if (in_max < 1 || !berserker_gauge_) return false;
  // Both sides are cast before dividing: 30 of 100 gives 0.3, where integer division would give 0.
  // The ratio is not clamped here.
  const float ratio = static_cast<float>(in_current) / static_cast<float>(in_max);
  berserker_gauge_->set_text(util_mgr::instance().str_percent(ratio, true));
  return berserker_gauge_->set_gauge(ratio);
}

// Fetches the player's charge itself, for redraws such as refresh that have no event values to
// pass on.
bool hero_view::set_berserker_gauge() {
  const auto& timer = ns_berserker::berserker_cooltime_mgr::get_instance(team_type::MY_TEAM);
  return set_berserker_gauge(timer.current_gauge(), ns_berserker::berserker_enum::BERSERKER_GAUGE_MAX);
}

void hero_view::onBerserkerGaugeRefresh(team_type in_team, int in_current, int in_max) {
  if (in_team != team_type::MY_TEAM) return;
  // While the mode runs the gauge belongs to the countdown, so charge updates are ignored.
  // onBerserkerTimeRefresh makes the opposite check.
  if (ns_berserker::berserker_mode_mgr::instance().is_berserker_ing(team_type::MY_TEAM)) return;
  set_berserker_gauge(in_current, in_max);
}

void hero_view::onBerserkerTimeRefresh(team_type in_team, float in_remaining, float in_duration) {
  // A duration of zero or less is refused because it is the divisor further down. The widget is
  // tested here as well, since this handler writes to it directly and not through
  // set_berserker_gauge.
  if (in_duration <= 0.0f || in_team != team_type::MY_TEAM || !berserker_gauge_) return;
  if (!ns_berserker::berserker_mode_mgr::instance().is_berserker_ing(team_type::MY_TEAM)) return;
  berserker_gauge_->set_text(ns_time::time_mgr::instance().str_stopwatch(in_remaining));
  // The bar drains as time passes: 20 s left of 20 is full, 5 s left is 0.25.
  berserker_gauge_->set_gauge(in_remaining / in_duration);
}

void hero_view::onPicClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // A false from show_manage means the profile did not open; the notice popup then answers the tap
  // instead.
  if (!ns_profile::profile_mgr::instance().show_manage(game_info_mgr::instance().uid(),
                                                       ns_profile::manage::manage_type::STAT)) {
    game_mgr::instance().show_coming_soon_popup("");
  }
}

}  // namespace ns_scene_game
