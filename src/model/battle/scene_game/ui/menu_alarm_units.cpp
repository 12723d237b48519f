/*
 * Decides whether four menu buttons show a dot by asking the unit, equipment, party and
 * growth-pass managers afresh on each count, keeping no result of its own. add_event subscribes an
 * alarm to the managers its answer depends on, and the handlers ignore their arguments and just
 * call refresh. alarm_count reduces the conditions to 0 or 1. remove_event must drop the same
 * pairs of object and handler that add_event registered, so the two are edited together.
 */
#include "src/model/battle/scene_game/ui/menu_alarm.h"

#include <memory>

#include "src/services/app/scene/scene_mgr.h"
#include "src/model/battle/unit/hero/hero_info.h"
#include "src/model/battle/unit/hero/hero_levelup_info_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/hero/util_awakening.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/framework/core/util_infinity_number.h"
#include "src/features/awakening_ability/awakening_ability_info_mgr.h"
#include "src/features/awakening_ability/awakening_ability_mgr.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/features/equipment/ui/manage/tab_alarm_equip.h"
#include "src/features/equipment_equip/equipment_equip_mgr.h"
#include "src/features/grow_pass/grow_pass_info_mgr.h"
#include "src/features/grow_pass/grow_pass_mgr.h"
#include "src/model/battle/party/party_info_mgr.h"
#include "src/features/party/party_mgr.h"
#include "src/model/player/goods_mgr.h"
#include "src/model/player/user_info_mgr.h"

// The menu dots of the hero, soldier, equipment and growth-pass buttons (the ones that read the
// unit managers); the content screens' dots are in menu_alarm.cpp.

namespace ns_scene_game {

namespace {

// Falls back to NONE while there is no scene manager, so the party lookup below still gets a
// defined scene value.
ns_scene::scene_enum::index current_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes ? scenes->current_scene_index() : ns_scene::scene_enum::index::NONE;
}

// Folds several conditions into one dot: with both a weapon and an accessory to equip, the count
// is 1, not 2.
int dot(bool in_due) { return in_due ? 1 : 0; }

}  // namespace

// --- equipment ---

bool menu_alarm_equipment::add_event() {
  // If the base returns false, nothing is subscribed here and the false is passed on. The other
  // alarms below begin the same way, and remove_event has the matching guard.
  if (!alarm::add_event()) return false;
  // The dot depends on what is owned and on what is worn, so both managers are followed.
  ns_equipment::equipment_mgr::instance().event_refresh.add(this, &menu_alarm_equipment::onEquipmentRefresh);
  ns_equipment_equip::equipment_equip_mgr::instance().event_refresh.add(this,
                                                                       &menu_alarm_equipment::onEquipmentEquipRefresh);
  return true;
}

bool menu_alarm_equipment::remove_event() {
  if (!alarm::remove_event()) return false;
  // Names the same object and handler as add_event; a subscription left out here would still point
  // at this alarm after it stopped listening.
  ns_equipment::equipment_mgr::instance().event_refresh.remove(this, &menu_alarm_equipment::onEquipmentRefresh);
  ns_equipment_equip::equipment_equip_mgr::instance().event_refresh.remove(
      this, &menu_alarm_equipment::onEquipmentEquipRefresh);
  return true;
}

bool menu_alarm_equipment::is_equipment_equip_enable(ns_equipment::equipment_enum::type in_type) {
  // The same test as the equipment screen's tab dots.
  return ns_equipment::manage::tab_alarm_equip::is_equipment_equip_enable(in_type);
}

// WEAPON is asked first and ACCESSORY only when that says no; other equipment types do not light
// this button.
int menu_alarm_equipment::alarm_count() const {
  using type = ns_equipment::equipment_enum::type;
  return dot(is_equipment_equip_enable(type::WEAPON) || is_equipment_equip_enable(type::ACCESSORY));
}

// --- growth passes ---

bool menu_alarm_grow_pass::add_event() {
  if (!alarm::add_event()) return false;
  ns_grow_pass::grow_pass_mgr::instance().event_refresh.add(this, &menu_alarm_grow_pass::onGrowPassRefresh);
  // A hero level change re-reads the passes too, without waiting for the pass manager's own event.
  ns_unit::hero::hero_mgr::instance().event_lv_refresh.add(this, &menu_alarm_grow_pass::onHeroLvRefresh);
  return true;
}

bool menu_alarm_grow_pass::remove_event() {
  if (!alarm::remove_event()) return false;
  ns_grow_pass::grow_pass_mgr::instance().event_refresh.remove(this, &menu_alarm_grow_pass::onGrowPassRefresh);
  ns_unit::hero::hero_mgr::instance().event_lv_refresh.remove(this, &menu_alarm_grow_pass::onHeroLvRefresh);
  return true;
}

int menu_alarm_grow_pass::alarm_count() const {
  // The button stands for no particular pass, so the query is made once with NONE instead of a
  // pass type.
  return dot(ns_grow_pass::grow_pass_info_mgr::instance().has_take_enable_item(ns_grow_pass::grow_pass_enum::type::NONE));
}

// --- hero ---

bool menu_alarm_hero::add_event() {
  if (!alarm::add_event()) return false;
  ns_user::user_info_mgr::instance().event_goods_refresh.add(this, &menu_alarm_hero::onGoodsRefresh);
  ns_unit::hero::hero_mgr::instance().event_lv_refresh.add(this, &menu_alarm_hero::onHeroLvRefresh);
  ns_awakening_ability::awakening_ability_mgr::instance().event_refresh.add(this,
                                                                           &menu_alarm_hero::onAwakeningAbilityRefresh);
  return true;
}

bool menu_alarm_hero::remove_event() {
  if (!alarm::remove_event()) return false;
  ns_user::user_info_mgr::instance().event_goods_refresh.remove(this, &menu_alarm_hero::onGoodsRefresh);
  ns_unit::hero::hero_mgr::instance().event_lv_refresh.remove(this, &menu_alarm_hero::onHeroLvRefresh);
  ns_awakening_ability::awakening_ability_mgr::instance().event_refresh.remove(
      this, &menu_alarm_hero::onAwakeningAbilityRefresh);
  return true;
}

// Walks four level-up lines in a fixed order and stops at the first that has data, is below its
// maximum and has a cost the player can pay. A line not in this list has no effect on the dot.
bool menu_alarm_hero::is_gold_levelup_enable() {
  using levelup_index = ns_unit::hero::hero_enum::levelup_index;
  auto& heroes = ns_unit::hero::hero_mgr::instance();
  const auto& roster = ns_unit::hero::hero_levelup_info_mgr_my::instance();
  for (levelup_index line : {levelup_index::ATTACK, levelup_index::CRITICAL_RATIO, levelup_index::CRITICAL_PROB,
                             levelup_index::HP}) {
    if (!heroes.get_levelup_data(line)) continue;
    const auto info = roster.get_item(line);
    // A missing roster entry is no reason to skip: the line then counts as level 0 and its cost is
    // asked for that level. With an entry at level 7 the cost is asked for 7.
    if (info && info->is_lv_max()) continue;
    const std::shared_ptr<ns_reward::reward_data> cost = heroes.get_levelup_cost(line, info ? info->lv() : 0);
    // A null cost counts as not affordable. The shared pointer keeps the cost alive while its raw
    // pointer is handed to has_goods.
    if (cost && ns_goods::goods_mgr::instance().has_goods(cost.get(), false)) return true;
  }
  return false;
}

bool menu_alarm_hero::is_awakening_enable() { return ns_unit::hero::util_awakening::is_enable(); }

int menu_alarm_hero::alarm_count() const {
  // Evaluated left to right until one holds, so a single unspent stat point settles the answer
  // without pricing any level-up.
  return dot(ns_user::user_info_mgr::instance().stat_point() > 0 || is_gold_levelup_enable() ||
             ns_awakening_ability::awakening_ability_info_mgr_my::instance().is_empty_slot_exist() ||
             is_awakening_enable());
}

// --- soldiers ---

bool menu_alarm_soldier::add_event() {
  if (!alarm::add_event()) return false;
  // Soldiers owned and party members are the two sides of the comparison in is_party_equip_enable,
  // so a change in either must refresh the dot.
  ns_unit::soldier::soldier_mgr::instance().event_refresh.add(this, &menu_alarm_soldier::onSoldierRefresh);
  ns_party::party_mgr::instance().event_refresh.add(this, &menu_alarm_soldier::onPartyRefresh);
  return true;
}

bool menu_alarm_soldier::remove_event() {
  if (!alarm::remove_event()) return false;
  ns_unit::soldier::soldier_mgr::instance().event_refresh.remove(this, &menu_alarm_soldier::onSoldierRefresh);
  ns_party::party_mgr::instance().event_refresh.remove(this, &menu_alarm_soldier::onPartyRefresh);
  return true;
}

bool menu_alarm_soldier::is_party_equip_enable() {
  const ns_party::party_info* party = ns_party::party_info_mgr_my::instance().get_party_info(current_scene(), -1);
  if (!party || party->is_party_full()) return false;
  // Only the counts are compared. Three members with five soldiers owned gives 3 < 5 and a dot;
  // with three owned, 3 < 3 fails although slots are free.
  return party->party_count() < ns_unit::soldier::soldier_info_mgr_my::instance().count();
}

int menu_alarm_soldier::alarm_count() const { return dot(is_party_equip_enable()); }

}  // namespace ns_scene_game
