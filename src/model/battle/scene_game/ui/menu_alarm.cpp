/*
 * Decides when the red dots of the attendance, trophy, dungeon, mission, option and shop menu
 * buttons are lit. Each alarm subscribes in add_event to the managers whose changes can alter its
 * answer, unsubscribes from the same ones in remove_event, and computes the answer afresh in
 * alarm_count from the current data. The base class is asked first in both event methods, and its
 * refusal ends the call, which keeps the subscriptions paired. The alarms hold no state of their
 * own here; all data lives in the singletons.
 */
#include "src/model/battle/scene_game/ui/menu_alarm.h"

#include "src/features/attendance/attendance_mgr.h"
#include "src/features/collection/collection_info_mgr.h"
#include "src/features/collection/collection_mgr.h"
#include "src/features/dungeon/dungeon_mgr.h"
#include "src/features/message_box/message_box_info_mgr.h"
#include "src/features/message_box/message_box_mgr.h"
#include "src/features/mission/daily/mission_daily_info_mgr.h"
#include "src/features/mission/daily/mission_daily_mgr.h"
#include "src/features/mission/mission/mission_info_mgr.h"
#include "src/features/mission/mission/mission_mgr.h"
#include "src/model/player/pick_key_mgr.h"
#include "src/features/pvp/pvp_basic_mgr.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/features/quest/quest_mgr.h"
#include "src/features/shop/iap/iap_data_mgr.h"
#include "src/features/shop/iap/iap_info_mgr.h"
#include "src/features/shop/shop_mgr.h"
#include "src/features/trophy/trophy_info_mgr.h"
#include "src/features/trophy/trophy_mgr.h"
#include "src/model/player/pick_key_info_mgr.h"
#include "src/model/player/user_info_mgr.h"

// The menu dots of the content screens; those of the hero, soldier, equipment and growth-pass
// buttons are in menu_alarm_units.cpp.

namespace ns_scene_game {

namespace {

using goods_type = ns_goods::goods_enum::goods_type;
using dungeon = ns_dungeon::dungeon_enum::index;

// The alarms report lit or unlit, not an amount: three mission rewards and two daily ones waiting
// still give 1, not 5.
int dot(bool in_due) { return in_due ? 1 : 0; }

// The main stage has reached the dungeon's entry point and one of its keys is held.
bool is_enable_dungeon(dungeon in_dungeon, goods_type in_key) {
  // The entry point is a level and chapter pair taken from the dungeon's data. A key held too
  // early lights nothing, because the stage test returns first.
  const auto& dungeons = ns_dungeon::dungeon_mgr::instance();
  if (!dungeons.is_stage_arrived(dungeons.get_need_lv(in_dungeon), dungeons.get_need_chapter(in_dungeon))) {
    return false;
  }
  return ns_user::user_info_mgr::instance().has_goods(in_key, 1);
}

}  // namespace

// --- attendance ---

bool menu_alarm_attendance::add_event() {
  // A false from the base means nothing is to be added, so the method leaves before subscribing;
  // going on would risk a second subscription for the same object.
  if (!alarm::add_event()) return false;
  ns_attendance::attendance_mgr::instance().event_refresh.add(this, &menu_alarm_attendance::onAttendanceRefresh);
  return true;
}

bool menu_alarm_attendance::remove_event() {
  // The mirror of add_event: the base's answer comes first, and then the same object and method
  // pair that was added is removed. An event added above without its removal here would keep
  // pointing at this object.
  if (!alarm::remove_event()) return false;
  ns_attendance::attendance_mgr::instance().event_refresh.remove(this, &menu_alarm_attendance::onAttendanceRefresh);
  return true;
}

int menu_alarm_attendance::alarm_count() const {
  const auto& attendance = ns_attendance::attendance_mgr::instance();
  // Lit until both of today's rewards are received: with the normal one taken and the newbie one
  // still open the result is 1, and with both taken it is 0.
  return dot(!attendance.did_receive_today_normal() || !attendance.did_receive_today_newbie());
}

// --- trophies and collection ---

bool menu_alarm_collection::add_event() {
  // One button stands for two features, so it listens to both managers; a change in either can
  // switch the dot.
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
  // One possible level-up on either side is enough. The collection is asked only when the trophies
  // have none.
  return dot(ns_trophy::trophy_info_mgr_my::instance().is_levelup_enable() ||
             ns_collection::collection_info_mgr_my::instance().is_levelup_enable());
}

// --- dungeons ---

bool menu_alarm_dungeon::add_event() {
  if (!alarm::add_event()) return false;
  // Quests matter because the dwarf dungeon opens by a quest, and goods because the dungeon keys
  // are counted among them.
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

// Unlike the other two dungeons, this one is opened by completing the STAGE_CLEAR_1_10 quest, not
// by the stage position, so it does not use is_enable_dungeon. A key is needed here as well.
bool menu_alarm_dungeon::is_enable_dungeon_dwarf() {
  return ns_quest::quest_info_mgr::instance().did_complete(ns_quest::quest_enum::index::STAGE_CLEAR_1_10) &&
         ns_user::user_info_mgr::instance().has_goods(goods_type::KEY_DUNGEON_DWARF, 1);
}

bool menu_alarm_dungeon::is_enable_dungeon_flame() { return is_enable_dungeon(dungeon::FLAME, goods_type::KEY_DUNGEON_FLAME); }

bool menu_alarm_dungeon::is_enable_dungeon_vorun() { return is_enable_dungeon(dungeon::VORUN, goods_type::KEY_DUNGEON_VORUN); }

int menu_alarm_dungeon::alarm_count() const {
  // The tests run from left to right and stop at the first that holds, so the pvp manager is asked
  // only when no dungeon can be entered.
  return dot(is_enable_dungeon_dwarf() || is_enable_dungeon_flame() || is_enable_dungeon_vorun() ||
             ns_pvp_basic::pvp_basic_mgr::instance().is_play_enable(false));
}

// --- missions ---

bool menu_alarm_mission::add_event() {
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
  // Either list with at least one reward to take lights the dot; the daily list is read only when
  // the first has none.
  return dot(ns_mission::mission::mission_info_mgr::instance().take_enable_count() > 0 ||
             ns_mission::daily::mission_daily_info_mgr::instance().take_enable_count() > 0);
}

// --- options (mailbox) ---

bool menu_alarm_option::add_event() {
  if (!alarm::add_event()) return false;
  // Both events come from the one mailbox manager, but they are separate subscriptions, so each
  // needs its own removal below.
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
  // Either number is enough: a mailbox with one message lights the dot even when its alarm count
  // is 0.
  return dot(box.alarm_count() > 0 || box.count() > 0);
}

// --- shop ---

bool menu_alarm_shop::add_event() {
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
  // Stops at the first kind with a key left, so the order affects only how soon it ends, not the
  // result. A new kind of key lights the dot only once it is added to this list.
  for (key k : {key::SOLDIER_STAR_5, key::TROPHY_STAR_5, key::SOLDIER_STAR_4, key::SOLDIER, key::EQUIPMENT_WEAPON,
                key::EQUIPMENT_ACC, key::TROPHY}) {
    if (keys.get_value(k) > 0) return true;
  }
  return false;
}

bool menu_alarm_shop::is_free_package_take_enable(const char* in_product_id) {
  // A package the catalogue does not sell cannot be taken, so it lights nothing.
  if (!ns_shop::iap::iap_data_mgr::instance().items().has_item(in_product_id)) return false;
  // Once purchased, the package stops lighting the dot; a listed one that has not been purchased
  // gives true.
  return !ns_shop::iap::iap_info_mgr::instance().is_purchased(in_product_id);
}

int menu_alarm_shop::alarm_count() const {
  // Keys are checked first, and one held key skips the package lookups. Otherwise the first free
  // package still to be taken decides, and 0 is left when there is none.
  if (has_pick_key()) return 1;
  for (const char* id : FREE_PACKAGES) {
    if (is_free_package_take_enable(id)) return 1;
  }
  return 0;
}

}  // namespace ns_scene_game
