// The quest chain in the game started as ./play starts it, against a server the test runs: at
// speed the main stage clears stage 1-1, which completes the chain's stage-clear quest; the HUD's
// quest box takes its reward and the chain moves on, and the game started again on the same data
// folder loads the chain where it was left.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "src/features/quest/quest_data.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/features/quest/ui/quest_brief.h"
#include "src/main/composition_root.h"
#include "src/main/idle_runner.h"
#include "src/model/battle/scene_game/ui/hud_builder.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/unit/hero/hero_levelup_info_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/save/save_data_connect_mgr.h"
#include "tests/main/live_server_fixture.h"
#include "tests/main/script.h"

namespace {

using tw_test::script;
using quest = ns_quest::quest_enum::index;
using state = ns_quest::quest_enum::state;

class QuestRunTest : public tw_test::live_server_fixture {
 protected:
  QuestRunTest() : live_server_fixture("tw_quest", 300) {}

  void SetUp() override {
    live_server_fixture::SetUp();
    reset_player();
  }
  void TearDown() override {
    live_server_fixture::TearDown();
    reset_player();
  }
  static void reset_player() {
    tenthwave::composition_root::reset_state();
    game_mgr::instance().reset_for_test();
    ns_save_data::save_data_connect_mgr::instance().reset_for_test();
  }
  static ns_quest::brief::quest_brief* box() {
    engine::app* a = engine::app::current();
    engine::game_object* hud = a ? a->find(ns_scene_game::hud_builder::CANVAS_NAME) : nullptr;
    return hud ? hud->get_component_in_children<ns_quest::brief::quest_brief>(true) : nullptr;
  }
  // The sample chain pays the stage-clear quest in star stones.
  static std::int64_t star_stones() { return ns_user::user_info_mgr::instance().starstone(); }
  static ns_quest::quest_info_mgr& chain() { return ns_quest::quest_info_mgr::instance(); }
};

TEST_F(QuestRunTest, AtSpeedStageOneOneClearsItsQuestAndTheBoxTakesTheReward) {
  ASSERT_NO_FATAL_FAILURE(start_server(0));
  tenthwave::run_options o = options();
  o.speed = 5;
  std::ostringstream first;
  std::int64_t stones_before = -1;
  std::int64_t paid = -1;
  std::int64_t paid_when_reached = -1;
  std::string box_text;
  int reached = -1;
  int rc = tenthwave::run_game(o, first, [&](engine::app&) {
    // The player stands before the boss of stage 1-1, with the chain at its first stage quest.
    ns_stage::stage_info_mgr::instance().set_current_wave(9);
    game_info_mgr::instance().set_boss_battle_type(game_enum::boss_battle_type::AUTO);
    ns_quest::quest_info_mgr_saved_data at{quest::STAGE_CLEAR_1_1, 0, true};
    EXPECT_TRUE(chain().load_from_data(serializer::ObjectToByteArraySerialize(at)));
    script* s = script::add();
    s->steps = {
        [] { return in_game() && box() && chain().current_state() == state::ING; },
        // A hero well past the first boss: a fresh hero beats it only just within its time, and
        // a run whose server answers come late (a busy machine) moves its frames a little and
        // may lose it.
        [] {
          EXPECT_TRUE(ns_unit::hero::hero_levelup_info_mgr_my::instance().add_item(
              ns_unit::hero::hero_enum::levelup_index::ATTACK, 10));
          return true;
        },
        [&] {
          stones_before = star_stones();
          paid = chain().current_data()->reward_data().value();
          return true;
        },
        // The boss falls and the stage's quest is complete; the box offers the reward, which the
        // headless player may take first.
        [&] {
          if (chain().current_index() == static_cast<int>(quest::STAGE_CLEAR_1_1)) {
            if (chain().current_state() != state::COMPLETE) return false;
            box()->onProcessClick();
          }
          reached = chain().current_index();
          paid_when_reached = star_stones() - stones_before;
          return true;
        },
        // The box follows the chain a frame later: it names the next quest.
        [&] {
          box_text = box()->txt_desc() ? box()->txt_desc()->get_text() : "";
          return chain().current_data() && box_text.find(chain().current_data()->name()) != std::string::npos;
        },
    };
  });
  ASSERT_EQ(rc, 0) << first.str();
  // The next quest (the boss mode is already AUTO, so it is complete on arrival) and paid.
  EXPECT_EQ(reached, static_cast<int>(quest::BOSS_AUTO_SET)) << first.str();
  EXPECT_EQ(paid_when_reached, paid);
  const int at_end = chain().current_index();

  // A new start on the same files and server loads the chain where it was left.
  reset_player();
  ASSERT_EQ(chain().current_index(), static_cast<int>(quest::HUNT_NORMAL_1));
  std::ostringstream second;
  int loaded = -1;
  rc = tenthwave::run_game(options(), second, [&](engine::app&) {
    loaded = chain().current_index();
    script* s = script::add();
    s->steps = {[] { return in_game(); }};
  });
  ASSERT_EQ(rc, 0) << second.str();
  EXPECT_EQ(loaded, at_end) << second.str();
  EXPECT_GE(loaded, static_cast<int>(quest::BOSS_AUTO_SET)) << second.str();
}

}  // namespace
