/*
 * Keeps one hero entry and draws its stat rows from two sides. refresh stores the entry and draws
 * it without a plan, while the stat_refresh event redraws the stored entry with the plan it
 * carries. The event brings no hero, so until refresh has run the handler passes a null entry on
 * to the list.
 */
#include "src/features/hero/ui/overview/stat/stat_overview.h"

#include "src/features/profile/profile_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_info_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_hero::manage::overview::stat {

void stat_overview::awake() {
  util_mgr::instance().check_null(TAG, list_.get(), "list");
  add_event();
}

bool stat_overview::add_event() {
  // The base's answer gates the subscription: on false nothing is added, and remove_event mirrors
  // this.
  if (!ComponentCustomCallback::add_event()) return false;
  ns_unit::hero::hero_mgr::instance().event_stat_refresh.add(this, &stat_overview::onHeroStatRefresh);
  return true;
}

bool stat_overview::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  ns_unit::hero::hero_mgr::instance().event_stat_refresh.remove(this, &stat_overview::onHeroStatRefresh);
  return true;
}

bool stat_overview::refresh(const std::shared_ptr<ns_unit::hero::hero_info>& in_hero_info) {
  if (!in_hero_info) return false;
  hero_info_ = in_hero_info;
  // Runs before make_items so that the rows are built from the refreshed stats.
  hero_info_->refresh_stat(ns_team::team_enum::team_type::MY_TEAM, true, true);
  if (list_) list_->make_items(hero_info_, nullptr);
  return true;
}

void stat_overview::onHeroStatRefresh(const list::plan* in_plan) {
  if (list_) list_->make_items(hero_info_, in_plan);
}

void stat_overview::onDetailClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_profile::profile_mgr::instance().show_manage(game_info_mgr::instance().uid(), ns_profile::manage::manage_type::STAT);
}

}  // namespace ns_hero::manage::overview::stat
