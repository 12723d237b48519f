// The headless run's own player on the quest chain, started as ./play starts it from a fresh folder
// against a server the test runs: it claims each finished quest from the HUD's quest box and does
// what the next one asks by finger (the hero's attack and growth, the boss mode, the gacha draws,
// the party panel, the weapon equip and the HUD's popups) until the chain is past the grow pass.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "src/features/quest/quest_enum.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/main/composition_root.h"
#include "src/main/idle_runner.h"
#include "src/model/player/goods_enum.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/game/game_enum.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/save/save_data_connect_mgr.h"
#include "tests/main/live_server_fixture.h"
#include "tests/main/script.h"

namespace {

using quest = ns_quest::quest_enum::index;

class QuestPlayerRunTest : public tw_test::live_server_fixture {
 protected:
  // A guard only: the script ends the run once the chain is far enough.
  QuestPlayerRunTest() : live_server_fixture("tw_quest_player", 3600) {}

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
  static int current() { return ns_quest::quest_info_mgr::instance().current_index(); }
};

// Where each line of the log starts, in order; npos for a line that is not there.
std::size_t line_at(const std::string& in_log, const std::string& in_line, std::size_t in_from = 0) {
  return in_log.find("player: " + in_line, in_from);
}

TEST_F(QuestPlayerRunTest, TheHeadlessPlayerFollowsTheChainPastTheGrowPass) {
  ASSERT_NO_FATAL_FAILURE(start_server(0));
  tenthwave::run_options o = options();
  o.speed = 20;
  std::ostringstream out;
  int first_quest = -2;
  ASSERT_EQ(tenthwave::run_game(o, out, [&](engine::app&) {
              first_quest = current();
              auto* steps = tw_test::script::add();
              // A new player earns no star stones before the two gacha quests, which ask for ten
              // draws each: the wallet holds two ten-plus-one draws.
              steps->steps.push_back([] {
                return in_game() && ns_user::user_info_mgr::instance().add_goods(
                                        ns_goods::goods_enum::goods_type::STAR_STONE, 2000, true, "test");
              });
              steps->steps.push_back([] { return current() > static_cast<int>(quest::GROW_PASS_VIEW); });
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

}  // namespace
