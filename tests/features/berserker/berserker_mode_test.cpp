// The berserker mode of a battle side: the gauge, the start rules of the HUD button and of
// automatic berserker, the countdown, and its end when a scene starts.
#include <gtest/gtest.h>

#include <vector>

#include "src/app/scene/scene_mgr.h"
#include "src/features/berserker/berserker_cooltime_mgr.h"
#include "src/features/berserker/berserker_mgr.h"
#include "tests/app/app_fixture.h"
#include "tests/game_state.h"

namespace {

using team = ns_team::team_enum::team_type;
using state = game_enum::berserker_state;
using form = ns_berserker::berserker_enum::index;

class berserker_mode_test : public app_fixture {
 protected:
  void SetUp() override {
    app_fixture::SetUp();
    reset_game_state();
    // The player owns DEFAULT (which every new set holds); it lasts 2 s.
    ns_berserker::berserker_data row;
    row.index = form::DEFAULT;
    row.duration = 2.0f;
    ns_berserker::local_data::instance().add_data(0, std::make_shared<ns_berserker::berserker_data>(row));
    ns_berserker::berserker_info_mgr_my::instance().add_item(form::DEFAULT);
    mgr().event_berserker_mode_state_refresh.add(this, &berserker_mode_test::onState);
    mgr().event_gauge_refresh.add(this, &berserker_mode_test::onGauge);
    enter(ns_scene::scene_enum::index::GAME, "game");
  }
  void TearDown() override {
    mgr().event_berserker_mode_state_refresh.remove(this, &berserker_mode_test::onState);
    mgr().event_gauge_refresh.remove(this, &berserker_mode_test::onGauge);
    reset_game_state();
    app_fixture::TearDown();
  }

  static ns_berserker::berserker_mgr& mgr() { return ns_berserker::berserker_mgr::instance(); }
  static ns_berserker::berserker_cooltime_mgr& mine() {
    return ns_berserker::berserker_cooltime_mgr::get_instance(team::MY_TEAM);
  }
  // A battle scene, started (its start ends any running form).
  void enter(ns_scene::scene_enum::index in_scene, const char* in_name) {
    ASSERT_TRUE(ns_scene::scene_mgr::instance()->change_scene(in_scene, false, false, false, false));
    for (int i = 0; i < 300 && app_->active_scene() != in_name; ++i) frames(1);
    frames(60);
    ASSERT_EQ(ns_scene::scene_mgr::instance()->current_scene_index(), in_scene);
  }

 public:
  void onState(team in_team, state in_state) {
    if (in_team == team::MY_TEAM) states.push_back(in_state);
  }
  void onGauge(team in_team, int in_gauge, int in_max) {
    if (in_team != team::MY_TEAM) return;
    gauges.push_back(in_gauge);
    maxima.push_back(in_max);
  }

  std::vector<state> states;
  std::vector<int> gauges;
  std::vector<int> maxima;
};

TEST_F(berserker_mode_test, a_full_gauge_starts_the_form_for_its_duration_by_the_button_or_automatically) {
  EXPECT_EQ(mine().get_duration(), 2.0f);
  mine().set_current_gauge(12000);
  mine().set_current_gauge(-5);
  EXPECT_EQ(gauges, (std::vector<int>{10000, 0}));
  EXPECT_EQ(maxima, (std::vector<int>{10000, 10000}));
  mine().set_current_gauge(9999);
  EXPECT_FALSE(mgr().check_berserker_start(team::MY_TEAM, false));
  mine().set_current_gauge(10000);
  // Automatic requests act only with automatic berserker on, the button only with it off.
  EXPECT_FALSE(mgr().check_berserker_start(team::MY_TEAM, true));
  EXPECT_TRUE(states.empty());
  EXPECT_TRUE(game_info_mgr::instance().berserker_mode_toggle());  // on: starts at once
  EXPECT_EQ(states, (std::vector<state>{state::START}));
  EXPECT_EQ(mine().current_gauge(), 0);
  EXPECT_TRUE(mgr().is_berserker_ing(team::MY_TEAM));
  mine().set_current_gauge(10000);
  EXPECT_FALSE(mgr().check_berserker_start(team::MY_TEAM, true));  // already running

  frames(130);  // a little over 2 s
  EXPECT_EQ(states, (std::vector<state>{state::START, state::END}));
  EXPECT_FALSE(mgr().is_berserker_ing(team::MY_TEAM));
  EXPECT_EQ(mine().current_gauge(), 0);

  // The opponent owns no form: nothing lasts, nothing starts.
  auto& theirs = ns_berserker::berserker_cooltime_mgr::get_instance(team::ENEMY_TEAM);
  theirs.set_current_gauge(10000);
  EXPECT_FALSE(mgr().check_berserker_start(team::ENEMY_TEAM, false));
  EXPECT_EQ(theirs.current_gauge(), 10000);
}

TEST_F(berserker_mode_test, a_scene_start_ends_a_running_form) {
  mine().set_current_gauge(10000);
  ASSERT_TRUE(mgr().check_berserker_start(team::MY_TEAM, false));
  states.clear();
  enter(ns_scene::scene_enum::index::DUNGEON_DWARF, "dungeon_dwarf");
  EXPECT_FALSE(mgr().is_berserker_ing(team::MY_TEAM));
  ASSERT_FALSE(states.empty());
  EXPECT_EQ(states.back(), state::END);
  EXPECT_EQ(mgr().get_btn_sprite(form::NONE), nullptr);
}

}  // namespace
