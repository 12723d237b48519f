/*
 * Decides when three tab alarms light up and which events make them look again. The conditions are
 * worked out from the managers' current state at each call and no copy is kept here, so the
 * handlers need do no more than call refresh. Each add_event has a remove_event that takes off the
 * same handlers; a subscription added to one belongs in the other too.
 */
#include "src/model/battle/unit/hero/hero_levelup_info_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/hero/util_awakening.h"
#include "src/features/awakening_ability/awakening_ability_info_mgr.h"
#include "src/features/awakening_ability/awakening_ability_mgr.h"
#include "src/features/hero/ui/overview/tab_alarm_awakening.h"
#include "src/features/hero/ui/overview/tab_alarm_growth.h"
#include "src/features/hero/ui/overview/tab_alarm_levelup.h"
#include "src/model/player/goods_mgr.h"
#include "src/model/player/user_info_mgr.h"

namespace ns_hero::manage::overview {

bool tab_alarm_levelup::add_event() {
  if (!alarm::add_event()) return false;
  ns_user::user_info_mgr::instance().event_goods_refresh.add(this, &tab_alarm_levelup::onGoodsRefresh);
  return true;
}

bool tab_alarm_levelup::remove_event() {
  if (!alarm::remove_event()) return false;
  ns_user::user_info_mgr::instance().event_goods_refresh.remove(this, &tab_alarm_levelup::onGoodsRefresh);
  return true;
}

// Stops at the first line the player can pay for, so true tells that some line is affordable, not
// which one.
bool tab_alarm_levelup::is_gold_levelup_enable() {
  using levelup_index = ns_unit::hero::hero_enum::levelup_index;
  auto& heroes = ns_unit::hero::hero_mgr::instance();
  const auto& entries = ns_unit::hero::hero_levelup_info_mgr_my::instance();
  for (levelup_index i : {levelup_index::ATTACK, levelup_index::CRITICAL_RATIO, levelup_index::CRITICAL_PROB,
                          levelup_index::HP}) {
    if (!heroes.get_levelup_data(i)) continue;
    // A null entry is a line without a record: it cannot be at its maximum and is priced from
    // level 0. With a record at level 7 the cost is asked for 7.
    const auto entry = entries.get_item(i);
    if (entry && entry->is_lv_max()) continue;
    const auto cost = heroes.get_levelup_cost(i, entry ? entry->lv() : 0);
    // A line without a cost is passed over, not taken as free.
    if (cost && ns_goods::goods_mgr::instance().has_goods(cost.get(), false)) return true;
  }
  return false;
}

// The goods type is ignored, so a change of any goods evaluates the alarm again.
void tab_alarm_levelup::onGoodsRefresh(ns_goods::goods_enum::goods_type in_type) {
  (void)in_type;
  refresh();
}

bool tab_alarm_growth::add_event() {
  if (!alarm::add_event()) return false;
  ns_user::user_info_mgr::instance().event_goods_refresh.add(this, &tab_alarm_growth::onGoodsRefresh);
  return true;
}

bool tab_alarm_growth::remove_event() {
  if (!alarm::remove_event()) return false;
  ns_user::user_info_mgr::instance().event_goods_refresh.remove(this, &tab_alarm_growth::onGoodsRefresh);
  return true;
}

// The count is a flag, not the number of points: 5 points give 1, and 0 points give 0.
int tab_alarm_growth::alarm_count() const { return ns_user::user_info_mgr::instance().stat_point() > 0 ? 1 : 0; }

void tab_alarm_growth::onGoodsRefresh(ns_goods::goods_enum::goods_type in_type) {
  (void)in_type;
  refresh();
}

}  // namespace ns_hero::manage::overview

namespace ns_hero::manage::overview {

// Listens to three sources because the condition rests on goods, the hero's level and the ability
// slots; without one of them the dot would go stale after that kind of change.
bool tab_alarm_awakening::add_event() {
  if (!alarm::add_event()) return false;
  ns_user::user_info_mgr::instance().event_goods_refresh.add(this, &tab_alarm_awakening::onGoodsRefresh);
  ns_unit::hero::hero_mgr::instance().event_lv_refresh.add(this, &tab_alarm_awakening::onHeroLvRefresh);
  ns_awakening_ability::awakening_ability_mgr::instance().event_refresh.add(
      this, &tab_alarm_awakening::onAwakeningAbilityRefresh);
  return true;
}

bool tab_alarm_awakening::remove_event() {
  if (!alarm::remove_event()) return false;
  ns_user::user_info_mgr::instance().event_goods_refresh.remove(this, &tab_alarm_awakening::onGoodsRefresh);
  ns_unit::hero::hero_mgr::instance().event_lv_refresh.remove(this, &tab_alarm_awakening::onHeroLvRefresh);
  ns_awakening_ability::awakening_ability_mgr::instance().event_refresh.remove(
      this, &tab_alarm_awakening::onAwakeningAbilityRefresh);
  return true;
}

bool tab_alarm_awakening::is_awakening_enable() { return ns_unit::hero::util_awakening::is_enable(); }

int tab_alarm_awakening::alarm_count() const {
  // Either condition is enough, and both together still count as 1. The awakening check runs only
  // when no slot is empty.
  return ns_awakening_ability::awakening_ability_info_mgr_my::instance().is_empty_slot_exist() || is_awakening_enable()
             ? 1
             : 0;
}

}  // namespace ns_hero::manage::overview
