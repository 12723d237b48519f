/*
 * Holds one side's berserker gauge and runs the countdown that a full gauge pays for. check_start
 * empties the gauge and starts the base class's timer, which reports back through onUpdate while
 * it runs and through onComplete at its end. Both the natural end and a forced one go through
 * reset. Changes are announced by berserker_mode_mgr, which itself calls into these objects, so
 * the two classes depend on each other.
 */
#include "src/model/battle/objects/berserker/berserker_cooltime_mgr.h"

#include <algorithm>

#include "src/services/app/scene/scene_mgr.h"
#include "src/model/battle/objects/berserker/berserker_enum.h"
#include "src/model/battle/objects/berserker/berserker_mode_mgr.h"
#include "src/model/battle/objects/global_buff/global_buff_ability_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/services/game/game_enum.h"

namespace ns_berserker {

namespace {

ns_cooltime::cooltime_abstract::kind timer_kind_of(ns_team::team_enum::team_type in_team) {
  using kind = ns_cooltime::cooltime_abstract::kind;
  // Any team but ENEMY_TEAM gets the MY timer, matching the fallback in get_instance.
  return in_team == ns_team::team_enum::team_type::ENEMY_TEAM ? kind::BERSERKER_ENEMY : kind::BERSERKER_MY;
}

}  // namespace

berserker_cooltime_mgr& berserker_cooltime_mgr::get_instance(team_type in_team) {
  return ns_team::team_store_or_my<berserker_cooltime_mgr>(in_team);
}

berserker_cooltime_mgr::berserker_cooltime_mgr(team_type in_team)
    : cooltime_abstract(timer_kind_of(in_team), false), team_(in_team) {}

void berserker_cooltime_mgr::set_current_gauge(int in_value) {
  // Surplus points are lost: 9950 plus a blow of 100 is stored as 10000, and a negative value as
  // 0.
  current_gauge_ = std::clamp(in_value, 0, berserker_enum::BERSERKER_GAUGE_MAX);
  berserker_mode_mgr::instance().dispatch_gauge_refresh(team_, current_gauge_, berserker_enum::BERSERKER_GAUGE_MAX);
}

bool berserker_cooltime_mgr::is_gauge_full() const { return current_gauge_ > berserker_enum::BERSERKER_GAUGE_MAX - 1; }

bool berserker_cooltime_mgr::init() {
  // Written directly, so no listener hears it; a running countdown is not stopped here, unlike in
  // reset.
  current_gauge_ = 0;
  return true;
}

bool berserker_cooltime_mgr::check_start() {
  if (is_berserker_ing() || !is_gauge_full()) return false;
  const float duration = get_duration();
  // The negated comparison also turns away a NaN duration, as well as the 0 of a side without a
  // form.
  if (!(duration >= DURATION_MIN)) return false;
  // A form too short for the countdown (under 1 s) would empty the gauge and report START with
  // no END ever following: refuse it before anything changes.
  if (!is_start_enable(duration)) return false;
  // Emptied before the timer starts, so listeners hear gauge 0 before START; if the timer refuses,
  // the full gauge is put back and reported again.
  set_current_gauge(0);
  if (!start_timer(duration)) {
    set_current_gauge(berserker_enum::BERSERKER_GAUGE_MAX);
    return false;
  }
  const berserker_mode_mgr& mgr = berserker_mode_mgr::instance();
  mgr.dispatch_berserker_mode_state_refresh(team_, game_enum::berserker_state::START);
  mgr.dispatch_time_refresh(team_, cooltime_remain_sec(), cooltime_sec());
  return true;
}

bool berserker_cooltime_mgr::reset() {
  // Stopped before the reports, so END is not announced over a running countdown. END goes out
  // even when no mode was running, so listeners must cope with a repeated one.
  stop_timer();
  set_current_gauge(0);
  berserker_mode_mgr::instance().dispatch_berserker_mode_state_refresh(team_, game_enum::berserker_state::END);
  return true;
}

float berserker_cooltime_mgr::get_duration() const {
  const ns_unit::hero::hero_kit* kit = ns_unit::hero::hero_mgr::instance().kit();
  const auto owned = kit ? kit->berserker_numbers(team_) : std::nullopt;
  if (!owned) return 0.0f;
  const auto* scenes = ns_scene::scene_mgr::instance();
  const auto scene = scenes ? scenes->current_scene_index() : ns_scene::scene_enum::index::NONE;
  // The side's team-wide bonus seconds in the current scene.
  return owned->duration + ns_global_buff::global_buff_ability_mgr::instance().get_ratio(
                               ns_ability::ability_enum::index::BERSERKER_TIME_BUFF, scene, team_,
                               ns_unit::unit_enum::unit_type::TEAM, 0, ns_unit::unit_enum::range_type::NONE);
}

void berserker_cooltime_mgr::onComplete(kind in_timer_type) {
  (void)in_timer_type;
  reset();
}

void berserker_cooltime_mgr::onUpdate(kind in_timer_type, float in_remain_sec) {
  (void)in_timer_type;
  berserker_mode_mgr::instance().dispatch_time_refresh(team_, in_remain_sec, cooltime_sec());
}

}  // namespace ns_berserker
