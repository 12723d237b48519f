// The red dots of the main stage HUD's menu buttons, in the HUD as the GAME scene builds it: each
// condition lit by the state behind its button, redrawn by the button's own events and by nothing
// else, and put out again when the state goes back.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/input/input.h"
#include "src/framework/widget/alarm.h"
#include "src/model/battle/scene_game/ui/hud_builder.h"
#include "src/model/battle/scene_game/ui/menu_alarm.h"
#include "src/model/battle/stage/stage_info.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/unit/hero/hero_info.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/model/battle/unit/unit_pool.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/features/attendance/attendance_mgr.h"
#include "src/features/awakening_ability/awakening_ability_info_mgr.h"
#include "src/features/awakening_ability/awakening_ability_mgr.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/features/grow_pass/grow_pass_info_mgr.h"
#include "src/features/message_box/message_box_info_mgr.h"
#include "src/features/message_box/message_box_mgr.h"
#include "src/features/mission/daily/mission_daily_data.h"
#include "src/features/mission/daily/mission_daily_info_mgr.h"
#include "src/features/mission/daily/mission_daily_mgr.h"
#include "src/model/player/pick_key_mgr.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/features/quest/quest_info_mgr_saved_data.h"
#include "src/framework/core/serializer.h"
#include "src/features/quest/quest_mgr.h"
#include "src/features/shop/iap/iap_info_mgr.h"
#include "src/features/shop/shop_mgr.h"
#include "src/model/battle/party/party_info_mgr.h"
#include "src/features/party/party_mgr.h"
#include "src/main/composition_root.h"
#include "src/model/player/pick_key_info_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "tests/model/battle/game_scene_fixture.h"

namespace {

using goods = ns_goods::goods_enum::goods_type;
// The red-dot base (the elaborated name: the C library's alarm() shares it).
using red_dot = class ::alarm;

// Fixture for the red-dot tests: it starts a game, brings the state behind the buttons to a point
// where no dot should be lit, and gives the cases shortcuts for finding a dot and for changing
// that state. The helpers that write state work on the process-wide managers, so a change made by
// one table row is still there for the rows after it in the same test.
class menu_alarm_test : public tw_battle::game_scene_fixture {
 protected:
  // The order matters. The base fixture and start_game come first, the state is made quiet next,
  // and the dots are redrawn last. A fatal assertion here ends the set-up, and the test body is
  // then not run.
  void SetUp() override {
    game_scene_fixture::SetUp();
    start_game(11);
    // No gold, so that no level-up is affordable, the free packages claimed and the growth pass's
    // first step (open from level 1) taken; each case adds what it needs.
    set_gold(0);
    // A count of 1 marks a package as claimed, while a count of 0 leaves it on offer and would
    // light the shop button, as the rows for weekly1 show.
    for (const char* id : ns_scene_game::menu_alarm_shop::FREE_PACKAGES) {
      ASSERT_TRUE(ns_shop::iap::iap_info_mgr::instance().add_item(id, 1));
    }
    // The step's record goes in the way a saved game does: it is built as saved data, serialized
    // to bytes and loaded. With step 0 recorded, the next one opens at hero level 5, which the
    // edge rows test with levels 4 and 5.
    ns_grow_pass::grow_pass_info_mgr::saved_data first_step;
    first_step.items.add(0, std::make_shared<ns_grow_pass::grow_pass_info>(ns_grow_pass::grow_pass_info{0, true, false}));
    ASSERT_TRUE(ns_grow_pass::grow_pass_info_mgr::instance().load_from_data(
        serializer::ObjectToByteArraySerialize(first_step)));
    // Redraws the dots from the state just written, so that none keeps a result from before it. A
    // button without a dot is passed over here, which leaves it to the first test to report it by
    // name.
    for (const char* name : BUTTONS) {
      if (red_dot* a = alarm_of(name)) a->refresh();
    }
  }

  // Both the redraw in SetUp and the first test walk this list, so a menu button that gains a dot
  // has to be added here to be redrawn and checked at the start.
  static constexpr const char* BUTTONS[] = {"btn_attendance", "btn_trophy", "btn_dungeon", "btn_equipment",
                                            "btn_grow_pass",  "btn_hero",   "btn_mission", "btn_option",
                                            "btn_shop",       "btn_soldier"};

  // Gives nullptr both when the scene has no such button and when the button carries no dot. The
  // table tests use the result unchecked, so their rows may name only buttons that do have one.
  red_dot* alarm_of(const char* in_button) const {
    engine::game_object* btn = app_->find(in_button);
    return btn ? btn->get_component<red_dot>() : nullptr;
  }
  // The dot as the player sees it.
  bool dot(const char* in_button) const {
    // A missing component or dot object reads as unlit, the same as a hidden one. That is why the
    // first test asserts that the component exists before it expects false here.
    red_dot* a = alarm_of(in_button);
    return a && a->game_obj_alarm() && a->game_obj_alarm()->active_in_hierarchy();
  }
  // Writes the chapter of a level straight into its record, creating the record if there is none.
  // The value is overwritten, not raised: the rows below take level 1 through chapters 2, 5 and
  // then 3. No event is raised here, so the caller has to redraw the dot.
  static void reach(int in_lv, int in_chapter) {
    auto& place = ns_stage::stage_info_mgr::instance();
    if (!place.get_item(in_lv)) place.add_item(in_lv);
    place.get_item(in_lv)->chapter = in_chapter;
  }
  static void set_gold(std::int64_t in_value) {
    const lib_infinity_number::infinity_number amount(in_value);
    ns_user::user_info_mgr::instance().set_goods(goods::GOLD, &amount, "test");
  }
  // Sets the level outright, so it can also lower it, and then sends the level refresh, because
  // set_lv alone is not relied on to tell the listeners.
  static void set_hero_lv(int in_lv) {
    ns_unit::hero::hero_mgr::instance().devo_info()->set_lv(in_lv);
    ns_unit::hero::hero_mgr::instance().dispatch_lv_refresh();
  }
  // Raised with NONE, not with one particular kind of goods, so the same event serves the key,
  // stat point and gold rows.
  static void goods_event() { ns_user::user_info_mgr::instance().event_goods_refresh.raise(goods::NONE); }

};

// Checks the count as well as the visible dot, since a dot could be hidden for some other reason
// while its count is not 0.
TEST_F(menu_alarm_test, every_menu_button_but_stage_ranking_and_cafe_carries_a_dot_that_starts_out) {
  for (const char* name : BUTTONS) {
    SCOPED_TRACE(name);
    ASSERT_NE(alarm_of(name), nullptr);
    EXPECT_EQ(alarm_of(name)->alarm_count(), 0);
    EXPECT_FALSE(dot(name));
  }
  for (const char* name : {"btn_stage", "btn_ranking", "btn_cafe"}) EXPECT_EQ(alarm_of(name), nullptr) << name;
}

// One condition per row: what lights it, the event that tells its button, and what puts it out.
// The dot is lit after the event and out again after the undo and the event once more.
TEST_F(menu_alarm_test, each_condition_lights_its_dot_at_its_own_event_and_only_then) {
  // The names go into the failure trace. The three steps run as on, event, off, and then the same
  // event again.
  struct row {
    const char* name;
    const char* button;
    std::function<void()> on;
    std::function<void()> event;
    std::function<void()> off;
  };
  // The lambdas below capture these references, which stay valid because the table is run inside
  // this same function.
  auto& wallet = ns_user::user_info_mgr::instance();
  auto& quests = ns_quest::quest_info_mgr::instance();
  const row rows[] = {
      {"dwarf key after the first ten stages", "btn_dungeon",
       [&] {
         // Quest progress is set by loading saved data, not by playing through quests. The undo
         // takes back only the key, so this progress stays for the later rows, where the dwarf key
         // is 0 and the condition stays dark.
         ns_quest::quest_info_mgr_saved_data past_the_first_ten;
         past_the_first_ten.current_index = static_cast<ns_quest::quest_enum::index>(31);
         ASSERT_TRUE(quests.load_from_data(serializer::ObjectToByteArraySerialize(past_the_first_ten)));
         wallet.set_goods(goods::KEY_DUNGEON_DWARF, 1, "test");
       },
       [] { ns_quest::quest_mgr::instance().dispatch_refresh(); },
       [&] { wallet.set_goods(goods::KEY_DUNGEON_DWARF, 0, "test"); }},
      {"flame key once chapter 2 of level 1 is reached", "btn_dungeon",
       [&] {
         // The chapter stays reached after this row, so the undo has to bring the key back to 0 or
         // the next dungeon row would not start dark.
         reach(1, 2);
         wallet.set_goods(goods::KEY_DUNGEON_FLAME, 1, "test");
       },
       goods_event, [&] { wallet.set_goods(goods::KEY_DUNGEON_FLAME, 0, "test"); }},
      {"vorun key once chapter 5 of level 1 is reached", "btn_dungeon",
       [&] {
         reach(1, 5);
         wallet.set_goods(goods::KEY_DUNGEON_VORUN, 1, "test");
       },
       goods_event, [&] { wallet.set_goods(goods::KEY_DUNGEON_VORUN, 0, "test"); }},
      {"PvP key once chapter 2 of level 1 is passed", "btn_dungeon",
       [&] {
         // Chapter 3 means that chapter 2 is passed. The edge test has the opposite side: with
         // level 1 still in chapter 2, the same key lights nothing.
         reach(1, 3);
         wallet.set_goods(goods::KEY_PVP_BASIC, 1, "test");
       },
       goods_event, [&] { wallet.set_goods(goods::KEY_PVP_BASIC, 0, "test"); }},
      {"an accessory owned and none worn", "btn_equipment",
       [] { ns_equipment::equipment_info_mgr_my::instance().add_item(30, false); },
       [] { ns_equipment::equipment_mgr::instance().event_refresh.raise(30); },
       [] { ns_equipment::equipment_info_mgr_my::instance().init(); }},
      {"stat points to spend", "btn_hero", [&] { wallet.set_goods(goods::STAT_POINT, 2, "test"); }, goods_event,
       [&] { wallet.set_goods(goods::STAT_POINT, 0, "test"); }},
      {"gold for a level-up", "btn_hero", [] { set_gold(1000000000); }, goods_event,
       [] { set_gold(0); }},
      {"an awakening-ability slot without an ability", "btn_hero",
       [] { ns_awakening_ability::awakening_ability_info_mgr_my::instance().add_item(); },
       [] { ns_awakening_ability::awakening_ability_mgr::instance().event_refresh.raise(0); },
       [] { ns_awakening_ability::awakening_ability_info_mgr_my::instance().init(); }},
      {"a daily mission's goal reached", "btn_mission",
       [] {
         using daily = ns_mission::daily::mission_daily_enum::index;
         // The goal is read from the mission's own data, so the row still holds if the table's
         // number changes. A fatal assertion inside a lambda leaves only the lambda, which here
         // keeps a null row from being used.
         const auto row = ns_mission::daily::mission_daily_mgr::instance().get_data(daily::STAGE_CLEAR_1);
         ASSERT_NE(row, nullptr);
         ns_mission::daily::mission_daily_info_mgr::instance().add_value(daily::STAGE_CLEAR_1, row->complete_value());
       },
       [] { ns_mission::daily::mission_daily_mgr::instance().event_refresh.raise(ns_mission::daily::mission_daily_enum::index::NONE); },
       [] { ns_mission::daily::mission_daily_info_mgr::instance().init(); }},
      {"unread mail the server reported", "btn_option",
       [] { ns_message_box::message_box_info_mgr::instance().set_alarm_count(2); },
       [] { ns_message_box::message_box_mgr::instance().event_count_refresh.raise(); },
       [] { ns_message_box::message_box_info_mgr::instance().set_alarm_count(-1); }},
      {"a pick key held", "btn_shop",
       [] { ns_pick_key::pick_key_info_mgr::instance().set_item(ns_pick_key::pick_key_enum::index::TROPHY, 1); },
       [] { ns_pick_key::pick_key_mgr::instance().event_refresh.raise(ns_pick_key::pick_key_enum::index::TROPHY); },
       [] { ns_pick_key::pick_key_info_mgr::instance().set_item(ns_pick_key::pick_key_enum::index::TROPHY, 0); }},
      {"a free package not taken yet", "btn_shop",
       [] { ns_shop::iap::iap_info_mgr::instance().add_item("weekly1", 0); },
       [] { ns_shop::shop_mgr::instance().event_refresh.raise(); },
       [] { ns_shop::iap::iap_info_mgr::instance().add_item("weekly1", 1); }},
      {"a soldier more than the party's members and a free slot", "btn_soldier",
       [] { ns_unit::soldier::soldier_info_mgr_my::instance().add_item(ns_unit::soldier::soldier_enum::index::ALICE); },
       [] { ns_unit::soldier::soldier_mgr::instance().event_refresh.raise(ns_unit::soldier::soldier_enum::index::ALICE); },
       // The new soldier joins: a full party lights nothing.
       [] {
         // This undo goes forward instead of back: the soldier stays owned and takes slot 2 of the
         // party. The party refresh is sent before the loop raises the soldier event once more.
         ASSERT_TRUE(ns_party::party_info_mgr_my::instance().party_set(ns_scene::scene_enum::index::GAME, -1, 2,
                                                                       ns_unit::soldier::soldier_enum::index::ALICE));
         ns_party::party_mgr::instance().dispatch_refresh(ns_scene::scene_enum::index::GAME, -1, 2);
       }},
  };
  // The rows share one scene and run in order, so each must leave its button dark. The assertion
  // at the top stops the test if an earlier row did not.
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    ASSERT_FALSE(dot(r.button));
    r.on();
    // The events that the change raises itself may already have redrawn the dot; the button's
    // event certainly does.
    r.event();
    // Exactly 1 is expected even where the amount behind the condition is larger: 2 unread mails
    // or 2 stat points still count as one. It also shows that no other condition of the same
    // button, such as the other two of btn_hero, is lit along with it.
    EXPECT_EQ(alarm_of(r.button)->alarm_count(), 1);
    EXPECT_TRUE(dot(r.button));
    r.off();
    // The undo may change only the data, so the event is needed again before the dot can be
    // expected to go out.
    r.event();
    EXPECT_EQ(alarm_of(r.button)->alarm_count(), 0);
    EXPECT_FALSE(dot(r.button));
  }
}

}  // namespace

namespace {

// The edges of the conditions: each row sets a state on top of the fresh one and names the dot
// it expects on its button.
TEST_F(menu_alarm_test, the_edges_of_the_conditions) {
  // There is no event or undo here, as the loop redraws the dot itself and the rows build on one
  // another.
  struct row {
    const char* name;
    const char* button;
    std::function<void()> set;
    bool dot;
  };
  auto& wallet = ns_user::user_info_mgr::instance();
  // Puts the hero at the level the next awakening needs, so that the stones alone decide, then
  // sets the stones to the price plus the argument. With -1 the amount is the price less 1, with 0
  // the price itself, with 1 the price plus 1.
  auto hero_at_awakening = [](int in_extra_stones) {
    auto& heroes = ns_unit::hero::hero_mgr::instance();
    const auto hero = heroes.devo_info();
    ASSERT_NE(hero, nullptr);
    hero->set_lv(heroes.get_awakening_need_hero_lv(hero->awakening()));
    // A copy of the price, so that the adding and subtracting below leave the manager's own value
    // alone.
    lib_infinity_number::infinity_number stones(*heroes.get_awakening_cost(hero->awakening()));
    if (in_extra_stones >= 0) {
      stones.add(in_extra_stones, true);
    } else {
      const lib_infinity_number::infinity_number short_by{decimal(-in_extra_stones)};
      stones.sub(&short_by, false, true);
    }
    ns_user::user_info_mgr::instance().set_goods(goods::HERO_STONE, &stones, "test");
  };
  // The order of these rows matters, because nothing is reset between them. The row for the
  // attendance day taken, for instance, relies on day 3 set by the row before it.
  const row rows[] = {
      {"one stone short of the awakening's", "btn_hero", [&] { hero_at_awakening(-1); }, false},
      // The awakening accepts exactly its price, so the dot lights for it.
      {"exactly the awakening's stones", "btn_hero", [&] { hero_at_awakening(0); }, true},
      {"one stone more than the awakening's", "btn_hero", [&] { hero_at_awakening(1); }, true},
      {"a flame key before chapter 2", "btn_dungeon", [&] { wallet.set_goods(goods::KEY_DUNGEON_FLAME, 3, "test"); },
       false},
      {"a dwarf key before the first ten stages", "btn_dungeon",
       [&] { wallet.set_goods(goods::KEY_DUNGEON_DWARF, 3, "test"); }, false},
      {"a PvP key in chapter 2 itself", "btn_dungeon",
       [&] {
         // An earlier row left 3 flame keys, and reaching chapter 2 on the next line would make
         // them light this same button. They are cleared so that the PvP key alone is tested.
         wallet.set_goods(goods::KEY_DUNGEON_FLAME, 0, "test");
         reach(1, 2);
         wallet.set_goods(goods::KEY_PVP_BASIC, 1, "test");
       },
       false},
      {"a mailbox whose unread count is 0", "btn_option",
       [] { ns_message_box::message_box_info_mgr::instance().set_alarm_count(0); }, false},
      {"a free package claimed 0 times", "btn_shop", [] { ns_shop::iap::iap_info_mgr::instance().add_item("weekly1", 0); },
       true},
      {"the three free packages taken again", "btn_shop",
       [] {
         // The row before left weekly1 at 0, so the packages are recorded as claimed again. The
         // row after this one drops the records and puts back daily1 alone, which shows that a
         // package with no record counts as not yet taken.
         for (const char* id : ns_scene_game::menu_alarm_shop::FREE_PACKAGES) {
           ns_shop::iap::iap_info_mgr::instance().add_item(id, 1);
         }
       },
       false},
      {"one free package without a record", "btn_shop",
       [] { ns_shop::iap::iap_info_mgr::instance().reset(); ns_shop::iap::iap_info_mgr::instance().add_item("daily1", 1); },
       true},
      {"the hero one level below the growth pass's next step", "btn_grow_pass", [] { set_hero_lv(4); }, false},
      {"the hero at the growth pass's next step", "btn_grow_pass", [] { set_hero_lv(5); }, true},
      {"attendance without days", "btn_attendance", [] { ns_attendance::attendance_mgr::instance().dispatch_refresh(); }, false},
      {"an attendance day to take", "btn_attendance",
       [] {
         auto& attendance = ns_attendance::attendance_mgr::instance();
         // The attendance dot needs a current day as well as today's reward not yet received; the
         // row before, with no days set, expects it dark.
         attendance.set_current_day_normal(3);
         attendance.set_did_receive_today_normal(false);
       },
       true},
      {"the attendance day taken", "btn_attendance",
       [] { ns_attendance::attendance_mgr::instance().set_did_receive_today_normal(true); }, false},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    r.set();
    // Redrawn directly instead of through an event, so this test judges the conditions alone; the
    // table test above covers the events.
    alarm_of(r.button)->refresh();
    EXPECT_EQ(dot(r.button), r.dot);
  }
}

}  // namespace
