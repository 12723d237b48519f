/*
 * Decides for each menu button whether something behind it waits for the player, and reports that
 * as 0 or 1. Each alarm class subscribes to the managers its answer depends on in add_event and
 * unsubscribes in remove_event, with the base class deciding first whether either may go ahead.
 * The alarm_count methods read the managers anew on every call and store nothing here, so an
 * answer is as fresh as the call that asked for it. The tests behind them are split into small
 * predicates, joined so that the first one that holds settles the result.
 */
#include "src/battle/scene_game/ui/menu_alarm.h"

#include <memory>

#include "src/app/scene/scene_mgr.h"
#include "src/battle/unit/hero/hero_info.h"
#include "src/battle/unit/hero/hero_levelup_info_mgr.h"
#include "src/battle/unit/hero/hero_mgr.h"
#include "src/battle/unit/soldier/soldier_info_mgr.h"
#include "src/battle/unit/soldier/soldier_mgr.h"
#include "src/core/util_infinity_number.h"
#include "src/features/attendance/attendance_mgr.h"
#include "src/battle/unit/hero/util_awakening.h"
#include "src/features/awakening_ability/awakening_ability_info_mgr.h"
#include "src/features/awakening_ability/awakening_ability_mgr.h"
#include "src/features/collection/collection_info_mgr.h"
#include "src/features/collection/collection_mgr.h"
#include "src/features/dungeon/dungeon_mgr.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/features/equipment/ui/manage/tab_alarm_equip.h"
#include "src/features/equipment_equip/equipment_equip_mgr.h"
#include "src/features/grow_pass/grow_pass_info_mgr.h"
#include "src/features/grow_pass/grow_pass_mgr.h"
#include "src/features/message_box/message_box_info_mgr.h"
#include "src/features/message_box/message_box_mgr.h"
#include "src/features/mission/daily/mission_daily_info_mgr.h"
#include "src/features/mission/daily/mission_daily_mgr.h"
#include "src/features/mission/mission/mission_info_mgr.h"
#include "src/features/mission/mission/mission_mgr.h"
#include "src/features/party/party_info_mgr.h"
#include "src/features/party/party_mgr.h"
#include "src/features/pick_key/pick_key_mgr.h"
#include "src/features/pvp/pvp_basic_mgr.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/features/quest/quest_mgr.h"
#include "src/features/shop/iap/iap_data_mgr.h"
#include "src/features/shop/iap/iap_info_mgr.h"
#include "src/features/shop/shop_mgr.h"
#include "src/features/trophy/trophy_info_mgr.h"
#include "src/features/trophy/trophy_mgr.h"
#include "src/player/goods_mgr.h"
#include "src/player/pick_key_info_mgr.h"
#include "src/player/user_info_mgr.h"

namespace ns_scene_game {

namespace {

using goods_type = ns_goods::goods_enum::goods_type;
using dungeon = ns_dungeon::dungeon_enum::index;

// Falls back to NONE while there is no scene manager, so the party test below can run without
// checking for one itself.
ns_scene::scene_enum::index current_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes ? scenes->current_scene_index() : ns_scene::scene_enum::index::NONE;
}

// Several waiting things still give 1: the result says that there is something to do, not how
// much.
int dot(bool in_due) { return in_due ? 1 : 0; }

// The main stage has reached the dungeon's entry point and one of its keys is held.
bool is_enable_dungeon(dungeon in_dungeon, goods_type in_key) {
  const auto& dungeons = ns_dungeon::dungeon_mgr::instance();
  // The required level and chapter are read from dungeon_mgr for the dungeon asked about. The gate
  // comes before the key test, so a key collected early lights nothing until the stage has been
  // reached.
  if (!dungeons.is_stage_arrived(dungeons.get_need_lv(in_dungeon), dungeons.get_need_chapter(in_dungeon))) {
    return false;
  }
  return ns_user::user_info_mgr::instance().has_goods(in_key, 1);
}

}  // namespace

// --- attendance ---

bool menu_alarm_attendance::add_event() {
  // A refusal from the base returns before anything is subscribed, so this class's handlers are
  // added just when the base accepted. Every add_event below keeps this order.
  if (!alarm::add_event()) return false;
  ns_attendance::attendance_mgr::instance().event_refresh.add(this, &menu_alarm_attendance::onAttendanceRefresh);
  return true;
}

bool menu_alarm_attendance::remove_event() {
  // Mirrors add_event: when the base refuses, the subscriptions are left as they are. A
  // subscription added above needs its match here with the same object and handler, or the event
  // would go on holding a pointer to this alarm after it has been taken down.
  if (!alarm::remove_event()) return false;
  ns_attendance::attendance_mgr::instance().event_refresh.remove(this, &menu_alarm_attendance::onAttendanceRefresh);
  return true;
}

int menu_alarm_attendance::alarm_count() const {
  const auto& attendance = ns_attendance::attendance_mgr::instance();
  // Lit until both rewards of the day are received: with the normal one taken and the newbie one
  // still open the result is 1, and with both taken it is 0.
  return dot(!attendance.did_receive_today_normal() || !attendance.did_receive_today_newbie());
}

// --- trophies and collection ---

bool menu_alarm_collection::add_event() {
  // Two managers feed this one button, so both are subscribed; alarm_count asks about the same two
  // features.
  if (!alarm::add_event()) return false;
  ns_trophy::trophy_mgr::instance().event_refresh.add(this, &menu_alarm_collection::onTrophyRefresh);
  ns_collection::collection_mgr::instance().event_refresh.add(this, &menu_alarm_collection::onCollectionRefresh);
  return true;
}

bool menu_alarm_collection::remove_event() {
  if (!alarm::remove_event()) return false;
  ns_trophy::trophy_mgr::instance().event_refresh.remove(this, &menu_alarm_collection::onTrophyRefresh);
  ns_collection::collection_mgr::instance().event_refresh.remove(this, &menu_alarm_collection::onCollectionRefresh);
  return true;
}

int menu_alarm_collection::alarm_count() const {
  // One feature with a level-up ready is enough. The collection is not asked when a trophy can
  // already be levelled up.
  return dot(ns_trophy::trophy_info_mgr_my::instance().is_levelup_enable() ||
             ns_collection::collection_info_mgr_my::instance().is_levelup_enable());
}

// --- dungeons ---

bool menu_alarm_dungeon::add_event() {
  // Quests and goods are both heard because the dwarf test depends on each of them: completing the
  // quest opens the dungeon, and the key count decides whether it can be entered.
  if (!alarm::add_event()) return false;
  ns_quest::quest_mgr::instance().event_refresh.add(this, &menu_alarm_dungeon::onQuestRefresh);
  ns_user::user_info_mgr::instance().event_goods_refresh.add(this, &menu_alarm_dungeon::onGoodsRefresh);
  return true;
}

bool menu_alarm_dungeon::remove_event() {
  if (!alarm::remove_event()) return false;
  ns_quest::quest_mgr::instance().event_refresh.remove(this, &menu_alarm_dungeon::onQuestRefresh);
  ns_user::user_info_mgr::instance().event_goods_refresh.remove(this, &menu_alarm_dungeon::onGoodsRefresh);
  return true;
}

// The dwarf dungeon opens by a completed quest, not by the stage reached as the other two do, so
// it cannot go through is_enable_dungeon. With the quest done and no key the result is false, and
// one key turns it true.
bool menu_alarm_dungeon::is_enable_dungeon_dwarf() {
  return ns_quest::quest_info_mgr::instance().did_complete(ns_quest::quest_enum::index::STAGE_CLEAR_1_10) &&
         ns_user::user_info_mgr::instance().has_goods(goods_type::KEY_DUNGEON_DWARF, 1);
}

bool menu_alarm_dungeon::is_enable_dungeon_flame() { return is_enable_dungeon(dungeon::FLAME, goods_type::KEY_DUNGEON_FLAME); }

bool menu_alarm_dungeon::is_enable_dungeon_vorun() { return is_enable_dungeon(dungeon::VORUN, goods_type::KEY_DUNGEON_VORUN); }

int menu_alarm_dungeon::alarm_count() const {
  // The pvp test comes last and is reached just when none of the three dungeons can be entered.
  return dot(is_enable_dungeon_dwarf() || is_enable_dungeon_flame() || is_enable_dungeon_vorun() ||
             ns_pvp_basic::pvp_basic_mgr::instance().is_play_enable(false));
}

// --- equipment ---

bool menu_alarm_equipment::add_event() {
  // Listens to the items owned and to the items worn, which change through separate managers.
  if (!alarm::add_event()) return false;
  ns_equipment::equipment_mgr::instance().event_refresh.add(this, &menu_alarm_equipment::onEquipmentRefresh);
  ns_equipment_equip::equipment_equip_mgr::instance().event_refresh.add(this,
                                                                       &menu_alarm_equipment::onEquipmentEquipRefresh);
  return true;
}

bool menu_alarm_equipment::remove_event() {
  if (!alarm::remove_event()) return false;
  ns_equipment::equipment_mgr::instance().event_refresh.remove(this, &menu_alarm_equipment::onEquipmentRefresh);
  ns_equipment_equip::equipment_equip_mgr::instance().event_refresh.remove(
      this, &menu_alarm_equipment::onEquipmentEquipRefresh);
  return true;
}

bool menu_alarm_equipment::is_equipment_equip_enable(ns_equipment::equipment_enum::type in_type) {
  // The same test as the equipment screen's tab dots.
  return ns_equipment::manage::tab_alarm_equip::is_equipment_equip_enable(in_type);
}

int menu_alarm_equipment::alarm_count() const {
  using type = ns_equipment::equipment_enum::type;
  // Weapons and accessories are the types that light this button; another equipment type would
  // have to be added to this condition to count.
  return dot(is_equipment_equip_enable(type::WEAPON) || is_equipment_equip_enable(type::ACCESSORY));
}

// --- growth passes ---

bool menu_alarm_grow_pass::add_event() {
  // The hero's level is heard besides the passes themselves, so a level gained also reaches this
  // alarm when no pass has changed.
  if (!alarm::add_event()) return false;
  ns_grow_pass::grow_pass_mgr::instance().event_refresh.add(this, &menu_alarm_grow_pass::onGrowPassRefresh);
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
  // One question with type NONE covers this button; there is no loop over the single pass types
  // here.
  return dot(ns_grow_pass::grow_pass_info_mgr::instance().has_take_enable_item(ns_grow_pass::grow_pass_enum::type::NONE));
}

// --- hero ---

bool menu_alarm_hero::add_event() {
  // Three sources, matching what alarm_count reads: goods pay for the level-ups, the hero's levels
  // set their cost, and the awakening abilities have slots that may be empty.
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

// Looks for one stat line that has level-up data, is below its maximum and can be paid for now.
// The first such line ends the search, so the order of the list affects the work done but not the
// answer.
bool menu_alarm_hero::is_gold_levelup_enable() {
  using levelup_index = ns_unit::hero::hero_enum::levelup_index;
  auto& heroes = ns_unit::hero::hero_mgr::instance();
  const auto& roster = ns_unit::hero::hero_levelup_info_mgr_my::instance();
  for (levelup_index line : {levelup_index::ATTACK, levelup_index::CRITICAL_RATIO, levelup_index::CRITICAL_PROB,
                             levelup_index::HP}) {
    // A line without level-up data is passed over before its cost is asked for.
    if (!heroes.get_levelup_data(line)) continue;
    const auto info = roster.get_item(line);
    // A maxed line is skipped however much gold is held. A line with no entry yet is not skipped:
    // it goes on and is priced from level 0 below.
    if (info && info->is_lv_max()) continue;
    // The cost is kept in a named pointer so that it stays alive while has_goods uses the raw one.
    // For example, with ATTACK maxed, both critical lines too dear and HP without an entry, the
    // cost of HP at level 0 decides the result.
    const std::shared_ptr<ns_reward::reward_data> cost = heroes.get_levelup_cost(line, info ? info->lv() : 0);
    if (cost && ns_goods::goods_mgr::instance().has_goods(cost.get(), false)) return true;
  }
  return false;
}

bool menu_alarm_hero::is_awakening_enable() { return ns_unit::hero::util_awakening::is_enable(); }

int menu_alarm_hero::alarm_count() const {
  // Any one of four reasons lights the button. With 0 stat points and too little gold, an empty
  // awakening slot still gives 1. The stat point test is a plain comparison and comes before the
  // loop over the stat lines.
  return dot(ns_user::user_info_mgr::instance().stat_point() > 0 || is_gold_levelup_enable() ||
             ns_awakening_ability::awakening_ability_info_mgr_my::instance().is_empty_slot_exist() ||
             is_awakening_enable());
}

// --- missions ---

bool menu_alarm_mission::add_event() {
  // Normal and daily missions have separate managers but share this button, so both are
  // subscribed.
  if (!alarm::add_event()) return false;
  ns_mission::mission::mission_mgr::instance().event_refresh.add(this, &menu_alarm_mission::onMissionRefresh);
  ns_mission::daily::mission_daily_mgr::instance().event_refresh.add(this, &menu_alarm_mission::onMissionDailyRefresh);
  return true;
}

bool menu_alarm_mission::remove_event() {
  if (!alarm::remove_event()) return false;
  ns_mission::mission::mission_mgr::instance().event_refresh.remove(this, &menu_alarm_mission::onMissionRefresh);
  ns_mission::daily::mission_daily_mgr::instance().event_refresh.remove(this,
                                                                       &menu_alarm_mission::onMissionDailyRefresh);
  return true;
}

int menu_alarm_mission::alarm_count() const {
  // The two counts are tested, not added: 3 rewards ready among the missions and 2 among the
  // dailies still give 1.
  return dot(ns_mission::mission::mission_info_mgr::instance().take_enable_count() > 0 ||
             ns_mission::daily::mission_daily_info_mgr::instance().take_enable_count() > 0);
}

// --- options (mailbox) ---

bool menu_alarm_option::add_event() {
  if (!alarm::add_event()) return false;
  // Both events belong to the same manager: one reports a changed count, the other a refresh of
  // the box. Each needs its own removal below.
  auto& box = ns_message_box::message_box_mgr::instance();
  box.event_count_refresh.add(this, &menu_alarm_option::onMessageBoxCountRefresh);
  box.event_refresh.add(this, &menu_alarm_option::onMessageBoxRefresh);
  return true;
}

bool menu_alarm_option::remove_event() {
  if (!alarm::remove_event()) return false;
  auto& box = ns_message_box::message_box_mgr::instance();
  box.event_count_refresh.remove(this, &menu_alarm_option::onMessageBoxCountRefresh);
  box.event_refresh.remove(this, &menu_alarm_option::onMessageBoxRefresh);
  return true;
}

int menu_alarm_option::alarm_count() const {
  const auto& box = ns_message_box::message_box_info_mgr::instance();
  // Anything held in the box lights the button, even when its own alarm count is 0: an alarm count
  // of 0 with 4 messages gives 1.
  return dot(box.alarm_count() > 0 || box.count() > 0);
}

// --- shop ---

bool menu_alarm_shop::add_event() {
  // Pick keys and the shop are heard separately, since a key can be gained or spent without a shop
  // refresh.
  if (!alarm::add_event()) return false;
  ns_pick_key::pick_key_mgr::instance().event_refresh.add(this, &menu_alarm_shop::onPickKeyRefresh);
  ns_shop::shop_mgr::instance().event_refresh.add(this, &menu_alarm_shop::onShopRefresh);
  return true;
}

bool menu_alarm_shop::remove_event() {
  if (!alarm::remove_event()) return false;
  ns_pick_key::pick_key_mgr::instance().event_refresh.remove(this, &menu_alarm_shop::onPickKeyRefresh);
  ns_shop::shop_mgr::instance().event_refresh.remove(this, &menu_alarm_shop::onShopRefresh);
  return true;
}

bool menu_alarm_shop::has_pick_key() {
  using key = ns_pick_key::pick_key_enum::index;
  const auto& keys = ns_pick_key::pick_key_info_mgr::instance();
  // One key of any listed kind is enough. A kind left out of this list does not light the shop, so
  // a new kind that should do so belongs here.
  for (key k : {key::SOLDIER_STAR_5, key::TROPHY_STAR_5, key::SOLDIER_STAR_4, key::SOLDIER, key::EQUIPMENT_WEAPON,
                key::EQUIPMENT_ACC, key::TROPHY}) {
    if (keys.get_value(k) > 0) return true;
  }
  return false;
}

bool menu_alarm_shop::is_free_package_take_enable(const char* in_product_id) {
  // A package the catalogue does not sell cannot be taken, so it lights nothing.
  if (!ns_shop::iap::iap_data_mgr::instance().items().has_item(in_product_id)) return false;
  // Taking a free package shows up as a purchase under the same product id, which is what puts the
  // dot out afterwards.
  return !ns_shop::iap::iap_info_mgr::instance().is_purchased(in_product_id);
}

int menu_alarm_shop::alarm_count() const {
  // Keys are tested first, and the package list is walked just when none is held. The first
  // package that can be taken ends the walk, so the result stays 0 or 1 as with the other alarms.
  if (has_pick_key()) return 1;
  for (const char* id : FREE_PACKAGES) {
    if (is_free_package_take_enable(id)) return 1;
  }
  return 0;
}

// --- soldiers ---

bool menu_alarm_soldier::add_event() {
  // Both sides of the comparison in is_party_equip_enable can change: the soldiers owned through
  // soldier_mgr, the party's members through party_mgr.
  if (!alarm::add_event()) return false;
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
  // With no party for the current scene, or no free place in it, there is nothing to assign. The
  // null test has to come first because the party is used right after it.
  if (!party || party->is_party_full()) return false;
  // A free place counts just when there is a soldier left to fill it: 3 members out of 5 soldiers
  // gives true, while 3 out of 3 gives false although the party is not full.
  return party->party_count() < ns_unit::soldier::soldier_info_mgr_my::instance().count();
}

int menu_alarm_soldier::alarm_count() const { return dot(is_party_equip_enable()); }

}  // namespace ns_scene_game
