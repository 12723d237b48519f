// The quest chain in the game started as ./play starts it, against a server the test runs: at
// speed the main stage clears stage 1-1, which completes the chain's stage-clear quest; the HUD's
// quest box takes its reward and the chain moves on, and the game started again on the same data
// folder loads the chain where it was left. The headless player follows the chain on its own.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment/local_data.h"
#include "src/features/quest/quest_data.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/features/quest/ui/quest_brief.h"
#include "src/main/composition_root.h"
#include "src/main/idle_runner.h"
#include "src/model/battle/scene_game/ui/hud_builder.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/unit/hero/hero_levelup_info_mgr.h"
#include "src/model/player/goods_enum.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/game/game_enum.h"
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

// Where each line of the log starts, in order; npos for a line that is not there.
std::size_t line_at(const std::string& in_log, const std::string& in_line, std::size_t in_from = 0) {
  return in_log.find("player: " + in_line, in_from);
}

// The headless run's own player, from a fresh folder: it claims each finished quest from the box
// and does what the next one asks by finger (the hero's attack and growth, the boss mode, the
// gacha draws, the party panel, the weapon equip and the HUD's popups) until the chain is past
// the grow pass.
TEST_F(QuestRunTest, TheHeadlessPlayerFollowsTheChainPastTheGrowPass) {
  ASSERT_NO_FATAL_FAILURE(start_server(0));
  tenthwave::run_options o = options();
  // A guard only: the script ends the run once the chain is far enough, which takes about 30 s of
  // frames; a chain that stopped fails here after 600 s of frames rather than an hour of them.
  o.seconds = 600;
  o.speed = 20;
  o.quest_player = true;
  std::ostringstream out;
  int first_quest = -2;
  ASSERT_EQ(tenthwave::run_game(o, out, [&](engine::app&) {
              first_quest = chain().current_index();
              auto* steps = tw_test::script::add();
              // A new player earns no star stones before the two gacha quests, which ask for ten
              // draws each: the wallet holds two ten-plus-one draws.
              steps->steps.push_back([] {
                return in_game() && ns_user::user_info_mgr::instance().add_goods(
                                        ns_goods::goods_enum::goods_type::STAR_STONE, 2000, true, "test");
              });
              steps->steps.push_back([] { return chain().current_index() > static_cast<int>(quest::GROW_PASS_VIEW); });
            }),
            0)
      << out.str();
  const std::string log = out.str();
  // A new player starts the chain at its first quest.
  EXPECT_EQ(first_quest, static_cast<int>(quest::HUNT_NORMAL_1));
  // Every quest up to the grow pass was claimed from the box, in the chain's order.
  std::size_t at = 0;
  for (int q = 0; q <= static_cast<int>(quest::GROW_PASS_VIEW); ++q) {
    const std::string name(ns_quest::quest_enum::INDEX_NAMES.name(static_cast<quest>(q)));
    const std::size_t claimed = line_at(log, "claims the quest " + name + " (", at);
    ASSERT_NE(claimed, std::string::npos) << name << "\n" << log;
    at = claimed;
  }
  // What the quests asked was done on screen, each with its line.
  for (const char* act : {"grows the hero's attack", "sets the boss mode to auto", "draws from the soldier gacha for 1000",
                          "opens the party panel", "draws from the weapon gacha for 1000", "equips a drawn weapon",
                          "opens the attendance popup", "opens the mission popup", "opens the grow pass popup"}) {
    EXPECT_NE(line_at(log, act), std::string::npos) << act << "\n" << log;
  }
  EXPECT_EQ(game_info_mgr::instance().boss_battle_type(), game_enum::boss_battle_type::AUTO);
  EXPECT_EQ(log.find("gives up"), std::string::npos) << log;
}

// The weapon grid lists every weapon of the table in its order, a few rows on screen at a time: a
// draw that brought only weapons further down leaves no equip button on screen, and the player
// wheels the grid on until one is (a chain that stopped there played on to the run's limit).
TEST_F(QuestRunTest, TheOnlyWeaponOwnedIsTheGridsLastAndThePlayerStillEquipsIt) {
  ASSERT_NO_FATAL_FAILURE(start_server(0));
  tenthwave::run_options o = options();
  o.speed = 20;
  o.quest_player = true;
  std::ostringstream out;
  int last_weapon = -1;
  ASSERT_EQ(tenthwave::run_game(o, out, [&](engine::app&) {
              auto* steps = tw_test::script::add();
              steps->steps.push_back([&] {
                if (!in_game()) return false;
                const auto weapons =
                    ns_equipment::local_data::instance().get_data_list_using_type(ns_equipment::equipment_enum::type::WEAPON);
                if (!weapons || weapons->empty() || !weapons->back()) return false;
                last_weapon = weapons->back()->index;
                EXPECT_TRUE(ns_equipment::equipment_info_mgr_my::instance().add_item(last_weapon, true, false));
                ns_quest::quest_info_mgr_saved_data at{quest::WEAPON_EQUIP, 0, true};
                EXPECT_TRUE(chain().load_from_data(serializer::ObjectToByteArraySerialize(at)));
                return true;
              });
              steps->steps.push_back([] { return chain().current_index() > static_cast<int>(quest::WEAPON_EQUIP); });
            }),
            0)
      << out.str();
  const std::string log = out.str();
  EXPECT_GT(last_weapon, 15) << "the last weapon sits on the grid's first rows: the case shows nothing";
  EXPECT_NE(line_at(log, "equips a drawn weapon"), std::string::npos) << log;
  EXPECT_NE(line_at(log, "claims the quest WEAPON_EQUIP ("), std::string::npos) << log;
  EXPECT_EQ(log.find("gives up"), std::string::npos) << log;
}

}  // namespace
