// The headless run's own player in the campaign, started as ./play starts it from a fresh folder:
// the waves loop in the new player's MANUAL boss mode until it taps the boss button, a lost boss
// sends it to the hero popup to buy attack levels, and it beats the first boss and goes on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/core/app.h"
#include "src/main/composition_root.h"
#include "src/main/idle_runner.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/unit/hero/hero_levelup_info_mgr.h"
#include "src/services/game/game_enum.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "tests/main/script.h"

namespace {

namespace fs = std::filesystem;

class CampaignPlayerRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    dir_ = base / ("tw_campaign_player_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    reset_player();
  }
  void TearDown() override {
    fs::remove_all(dir_);
    reset_player();
  }
  static void reset_player() {
    tenthwave::composition_root::reset_state();
    game_mgr::instance().reset_for_test();
  }
  fs::path dir_;
};

int count_of(const std::string& in_text, const std::string& in_what) {
  int n = 0;
  for (std::size_t at = in_text.find(in_what); at != std::string::npos; at = in_text.find(in_what, at + 1)) ++n;
  return n;
}

// The run ends as soon as the player stands on stage 1-1-3: two bosses beaten by its own taps.
TEST_F(CampaignPlayerRunTest, TheHeadlessPlayerChallengesBeatsTheFirstBossAndAdvances) {
  std::ostringstream out;
  tenthwave::run_options o;
  o.seconds = 3600;  // an upper bound: the script below ends the run
  o.speed = 20;
  o.data_dir = dir_.string();
  double boss_beaten_at = -1.0;
  game_enum::boss_battle_type mode_at_start = game_enum::boss_battle_type::AUTO;
  ASSERT_EQ(tenthwave::run_game(o, out, [&](engine::app& app) {
              mode_at_start = game_info_mgr::instance().boss_battle_type();
              auto* steps = tw_test::script::add();
              steps->steps.push_back([&app, &boss_beaten_at] {
                if (ns_stage::stage_info_mgr::instance().current_stage() < 2) return false;
                boss_beaten_at = app.time();
                return true;
              });
              steps->steps.push_back([] { return ns_stage::stage_info_mgr::instance().current_stage() >= 3; });
            }),
            0)
      << out.str();
  const std::string log = out.str();
  EXPECT_EQ(mode_at_start, game_enum::boss_battle_type::MANUAL);
  ASSERT_GE(ns_stage::stage_info_mgr::instance().current_stage(), 3) << log;
  // The first boss fell within about three minutes of game time, to the player's own challenge.
  EXPECT_GT(boss_beaten_at, 0.0);
  EXPECT_LT(boss_beaten_at, 240.0) << log;
  EXPECT_NE(log.find("player: challenges the boss of stage 1-1-1"), std::string::npos) << log;
  EXPECT_NE(log.find("player: beat the boss of stage 1-1-1"), std::string::npos) << log;
  EXPECT_NE(log.find("player: beat the boss of stage 1-1-2"), std::string::npos) << log;
  // Every lost boss was followed by a visit of the hero popup, and the gold went on attack.
  const int lost = count_of(log, "player: lost to the boss");
  EXPECT_EQ(count_of(log, "player: levels the hero's attack up") + count_of(log, "player: cannot pay"), lost) << log;
  const auto attack = ns_unit::hero::hero_levelup_info_mgr_my::instance().get_item(
      ns_unit::hero::hero_enum::levelup_index::ATTACK);
  ASSERT_NE(attack, nullptr);
  if (lost > 0) {
    EXPECT_GT(attack->lv(), 1) << log;
  }
}

}  // namespace
