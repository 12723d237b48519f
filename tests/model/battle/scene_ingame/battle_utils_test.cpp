// The fighting states' small utilities: the boss clock, the 5 s end check and the revive refusals.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "src/model/battle/scene_ingame/controller_abstract.h"
#include "src/model/battle/scene_ingame/util_battle_time.h"
#include "src/model/battle/scene_ingame/util_game_end_checker.h"
#include "src/model/battle/scene_ingame/util_revival.h"
#include "src/services/game/game_event_mgr.h"
#include "src/main/composition_root.h"

namespace {

struct time_listener {
  std::vector<float> seen;
  void on(float in_time) { seen.push_back(in_time); }
};

TEST(util_battle_time_test, a_paused_clock_waits_for_the_first_blow_and_a_short_time_becomes_30_s) {
  time_listener hear;
  game_event_mgr::instance().event_battle_time_refresh.add(&hear, &time_listener::on);
  ns_scene_ingame::util_battle_time clock;
  EXPECT_TRUE(clock.reset(true, 0.5f));
  EXPECT_FLOAT_EQ(clock.time(), 30.0f);
  EXPECT_FLOAT_EQ(clock.total_time(), 30.0f);
  EXPECT_EQ(hear.seen, std::vector<float>{30.0f});
  // Paused: no time passes and nothing is raised.
  EXPECT_FALSE(clock.update(1.0f));
  EXPECT_FLOAT_EQ(clock.time(), 30.0f);
  EXPECT_EQ(hear.seen.size(), 1u);
  clock.battle_start();
  EXPECT_FALSE(clock.update(0.016f));
  EXPECT_FLOAT_EQ(clock.time(), 30.0f - 0.016f);
  EXPECT_EQ(hear.seen.size(), 2u);
  EXPECT_FALSE(clock.update(0.0f));
  EXPECT_EQ(hear.seen.size(), 2u);
  // Runs at once when not paused; up at zero, and below on a late call.
  clock.reset(false, 45.0f);
  EXPECT_FALSE(clock.update(44.0f));
  EXPECT_TRUE(clock.update(1.0f));
  EXPECT_TRUE(clock.update(1.0f));
  EXPECT_FLOAT_EQ(hear.seen.back(), -1.0f);
  game_event_mgr::instance().event_battle_time_refresh.remove(&hear, &time_listener::on);
}

// A controller whose hero lives or not, counting the checks asked of it.
class counting_controller : public ns_scene_ingame::controller_abstract {
 public:
  void init() override {}
  bool add_event() override { return false; }
  void onGameStart() override {}
  void onGiveup() override {}
  void onSceneChange(ns_scene::scene_enum::index) override {}
  bool set_clear() override { return ++clears > 0; }
  bool set_fail() override { return ++fails > 0; }
  bool is_failed(bool) const override { return hero_dead; }
  bool is_clear(bool) const override { return true; }
  bool hero_dead = false;
  int clears = 0;
  int fails = 0;
};

TEST(util_game_end_checker_test, the_check_runs_every_5_s_fail_first_and_drops_the_time_above) {
  tenthwave::composition_root::reset_state();
  counting_controller c;
  ns_scene_ingame::util_game_end_checker checker;
  struct step {
    float elapsed;
    bool ends;
    float left;
  };
  // 4.5 s does nothing; the next 0.5 s checks once and restarts; 7 s checks once and drops 2 s.
  // (Without a brain in battle mode the clear check answers false.)
  for (const step s : {step{4.5f, false, 4.5f}, step{0.5f, false, 0.0f}, step{7.0f, false, 0.0f}, step{0.0f, false, 0.0f}}) {
    EXPECT_EQ(checker.update(s.elapsed, &c), s.ends);
    EXPECT_FLOAT_EQ(checker.time(), s.left);
  }
  EXPECT_EQ(c.fails, 0);
  EXPECT_FALSE(checker.update(5.0f, nullptr));
  c.hero_dead = true;
  EXPECT_TRUE(checker.update(5.0f, &c));
  EXPECT_EQ(c.fails, 1);
  EXPECT_EQ(c.clears, 0);
}

TEST(util_revival_test, a_revive_without_a_scene_a_unit_or_health_changes_nothing) {
  const ns_scene_ingame::util_revival revival;
  using team = ns_team::team_enum::team_type;
  EXPECT_FALSE(revival.revival_one(nullptr, team::MY_TEAM, 0.5f, {0.0f, 0.0f}, 1, 0.0f));
  EXPECT_FALSE(revival.check_revival_skill_use(nullptr, nullptr));
  using kind = ns_unit::unit_enum::unit_type;
  for (const auto& [k, ok] : {std::pair{kind::HERO, true}, std::pair{kind::SOLDIER, true}, std::pair{kind::MONSTER, true},
                             std::pair{kind::GAME_OBJ, false}, std::pair{kind::NONE, false}}) {
    EXPECT_EQ(ns_scene_ingame::util_revival::is_revival_enable_type(k), ok);
  }
}

}  // namespace
