/*
 * Plays whole raid attempts frame by frame and checks how each ends, what it reports and where the
 * player lands. Each test enters the raid through the fixture, steps until the scene's state
 * machine reaches a given state, then reads the keys, the damage or the held requests. The waits
 * are bounded by a frame count, so a state that is not reached fails the test instead of hanging
 * it. Order matters: a state passed during one wait is not seen by the next.
 */
#include "tests/features/raid/raid_scene_fixture.h"

#include <optional>
#include <string>

#include "src/features/raid/scene/controller.h"
#include "src/features/raid/scene/ui/hud.h"
#include "src/features/raid/scene/ui/scene_raid_nightcat_builder.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/net/packet_enum.h"

namespace tw_raid {
namespace {

using popup_index = ns_popup::popup_enum::index;

class raid_scene_test : public raid_scene_fixture {};

// One attempt as ./play plays it: the three sides made, the key spent at READY, the boss killed,
// its damage the hp it started with (not its maximum) and the report on its way.
TEST_F(raid_scene_test, an_attempt_makes_three_sides_spends_the_key_at_ready_and_reports_the_starting_hp) {
  enter_raid(5000, 8000, 3);
  ASSERT_TRUE(step_until_state(state_type::MAKE_OTHER_TEAM));
  int making_frames = 0;
  // The loop counts frames instead of using step_until_state because the count itself is checked;
  // the cap of 100 ends it if the state sticks.
  while (state() == state_type::MAKE_OTHER_TEAM && making_frames < 100) {
    step();
    ++making_frames;
  }
  EXPECT_GT(making_frames, 1) << "the allies are made over several frames";
  const ns_team::team_abstract* other = battle_mgr::instance().get_team(team::OTHER_TEAM);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->get_alive_unit_count(false, false), 100);
  EXPECT_EQ(keys(), 3);

  // READY can be over between two looks. The wait then runs out its 30 frames, and being in BATTLE
  // counts as having passed READY.
  ASSERT_TRUE(step_until_state(state_type::READY, 30) || state() == state_type::BATTLE);
  EXPECT_EQ(keys(), 2) << "spent before the battle starts";
  ASSERT_TRUE(step_until_state(state_type::BATTLE, 5));
  ASSERT_TRUE(step_until_state(state_type::CLEAR, 1800));
  EXPECT_EQ(damage(), "5000");
  ASSERT_TRUE(step_until_state(state_type::RESULT, 60));
  EXPECT_TRUE(is_sent(ns_network::packet_enum::RAID_NIGHTCAT_HP_GET_REQ));
  EXPECT_EQ(keys(), 2);
}

// How an attempt ends and what it reports. The hero without its deck's weapon deals no damage,
// and the allies never do.
TEST_F(raid_scene_test, the_end_of_an_attempt_decides_its_damage) {
  struct row {
    const char* name;
    std::int64_t hp;
    bool copy_deck;
    bool hero_falls;
    bool boss_falls;
    state_type end;
    // The damage reported; "" for none (and no request).
    const char* damage;
  };
  // "dealt" is a marker, not a figure: that row's damage depends on the fight and is worked out
  // from the boss's remaining hp. Its large hp keeps the boss standing until time-up.
  const row rows[] = {
      {"time-up with the boss untouched", 5000, false, false, false, state_type::FAIL, ""},
      {"time-up after some damage", 100000000, true, false, false, state_type::FAIL, "dealt"},
      {"the allies finish the boss after the hero fell", 5000, false, true, true, state_type::FAIL, "5000"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    // The framework calls SetUp once before the body and TearDown once after it, so tearing down
    // first keeps the pairs balanced and gives each row a fresh game.
    TearDown();
    SetUp();
    // The maximum is twice the hp, so damage counted from the maximum would show: 10000 instead of
    // 5000 in the last row.
    enter_raid(r.hp, r.hp * 2, 1, r.copy_deck);
    ASSERT_TRUE(step_until_state(state_type::BATTLE));
    // The hero has to fall first, with a frame in between, so that the boss's death is met with
    // the hero already down.
    if (r.hero_falls) {
      ASSERT_NE(hero(), nullptr);
      hero()->dead(true, true, false, ns_unit::unit_enum::dead_reason::NORMAL);
      step();
    }
    if (r.boss_falls) {
      ASSERT_NE(boss(), nullptr);
      boss()->dead(true, true, false, ns_unit::unit_enum::dead_reason::NORMAL);
      step();
      EXPECT_EQ(state(), state_type::BATTLE) << "the clear check refuses while the hero is down";
    }
    // Waiting for either end lets a wrong one show up in the state check below rather than as a
    // time-out.
    ASSERT_TRUE(step_until([&] { return state() == state_type::CLEAR || state() == state_type::FAIL; }, 1900));
    EXPECT_EQ(state(), r.end);
    // What the boss had left when the attempt ended (hits still in flight land after it).
    const ns_unit::unit* standing = boss();
    // Copied by value, since the frames stepped on the way to RESULT can still change the boss's
    // hp; empty when no boss is alive.
    const std::optional<number> left = standing && standing->hp() ? std::optional<number>(*standing->hp()) : std::nullopt;
    ASSERT_TRUE(step_until_state(state_type::RESULT, 60));
    const std::string dealt = damage();
    if (std::string(r.damage).empty()) {
      EXPECT_EQ(dealt, "0");
      EXPECT_FALSE(is_sent(ns_network::packet_enum::RAID_NIGHTCAT_HP_GET_REQ));
    } else if (std::string(r.damage) == "dealt") {
      ASSERT_TRUE(left.has_value());
      number expected(r.hp);
      expected.sub(&*left, false, true);
      EXPECT_EQ(dealt, expected.ToString(false));
      // Without this a hero that never hit would pass, as 0 equals the starting hp less an
      // untouched boss's hp.
      EXPECT_NE(dealt, "0");
      EXPECT_TRUE(is_sent(ns_network::packet_enum::RAID_NIGHTCAT_HP_GET_REQ));
    } else {
      EXPECT_EQ(dealt, r.damage);
      EXPECT_TRUE(is_sent(ns_network::packet_enum::RAID_NIGHTCAT_HP_GET_REQ));
    }
  }
}

TEST_F(raid_scene_test, without_a_key_the_player_goes_back_to_the_main_stage_with_nothing_spent) {
  // The raid scene does load without a key; it is the scene that sends the player back, so the
  // wait is for GAME to return.
  enter_raid(5000, 8000, 0);
  ASSERT_TRUE(step_until([&] { return current_scene() == scene_index::GAME; }, 900));
  EXPECT_EQ(keys(), 0);
}

TEST_F(raid_scene_test, a_retry_in_the_raid_reloads_it_through_the_bounce_scene) {
  // One key for each attempt: 2, then 1 in the first battle, then 0 after the reload.
  enter_raid(5000, 8000, 2);
  ASSERT_TRUE(step_until_state(state_type::BATTLE));
  ASSERT_TRUE(battle_mgr::instance().next_battle_scene(scene_index::RAID_NIGHTCAT, true));
  bool did_bounce = false;
  ASSERT_TRUE(step_until(
      [&] {
        // Latched, because the old raid is still in BATTLE when the wait begins: without having
        // seen the bounce scene, the condition could hold before any reload.
        did_bounce = did_bounce || current_scene() == scene_index::BATTLE_DELAY;
        return did_bounce && current_scene() == scene_index::RAID_NIGHTCAT && state() == state_type::BATTLE;
      },
      900));
  EXPECT_EQ(keys(), 0) << "each attempt spends its key";
}

TEST_F(raid_scene_test, the_back_key_asks_to_leave_and_any_scene_request_returns_to_the_main_stage) {
  enter_raid(5000, 8000, 1);
  ASSERT_TRUE(step_until_state(state_type::BATTLE));
  auto& hub = game_event_mgr::instance();
  auto& popups = ns_popup::popup_mgr::instance();
  hub.dispatch_touch_back_btn();
  step_until([&] { return popups.is_show(popup_index::DUNGEON_EXIT_CONFIRM); }, 10);
  EXPECT_TRUE(popups.is_show(popup_index::DUNGEON_EXIT_CONFIRM));
  EXPECT_TRUE(game_info_mgr::instance().is_pause());
  // The second press answers the popup: the pause lifts within the call, while the popup may take
  // some frames to hide.
  hub.dispatch_touch_back_btn();
  EXPECT_FALSE(game_info_mgr::instance().is_pause());
  step_until([&] { return !popups.is_show(popup_index::DUNGEON_EXIT_CONFIRM); }, 30);
  EXPECT_FALSE(popups.is_show(popup_index::DUNGEON_EXIT_CONFIRM));

  // The scene asked for is deliberately not GAME, to show that the request's target is not
  // followed.
  hub.dispatch_scene_change(scene_index::PVP_BASIC);
  EXPECT_TRUE(step_until([&] { return current_scene() == scene_index::GAME; }, 900));
}

TEST_F(raid_scene_test, each_caption_shows_its_own_object) {
  enter_raid(5000, 8000, 1);
  ASSERT_TRUE(step_until_state(state_type::BATTLE));
  engine::game_object* canvas = app_->find(ns_scene_raid_nightcat::scene_raid_nightcat_builder::HUD_CANVAS_NAME);
  ASSERT_NE(canvas, nullptr);
  auto* h = canvas->get_component<ns_scene_raid_nightcat::hud>();
  ASSERT_NE(h, nullptr);
  using text = game_enum::text_type;
  struct row {
    text type;
    engine::game_object* shown;
  };
  // WIN has no object here, so it must return false and leave all three hidden, including the
  // GAME_END caption shown by the row before.
  for (const row& r : {row{text::START, h->obj_start()}, row{text::CLEAR, h->obj_clear()},
                       row{text::GAME_END, h->obj_game_end()}, row{text::WIN, nullptr}}) {
    EXPECT_EQ(h->onTextShow(r.type), r.shown != nullptr);
    for (engine::game_object* obj : {h->obj_start(), h->obj_clear(), h->obj_game_end()}) {
      EXPECT_EQ(obj->active_self(), obj == r.shown);
    }
  }
}

}  // namespace
}  // namespace tw_raid
