// The berserker mode of a battle side: the gauge, the start rules of the HUD button and of
// automatic berserker, the countdown, and its end when a scene starts.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "src/services/app/scene/ui/scene_builders.h"
#include "src/services/app/scene/scene_empty.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/model/battle/objects/global_buff/global_buff_ability_mgr.h"
#include "src/model/battle/objects/global_buff/global_buff_mgr.h"
#include "src/model/battle/rules/ability/local_data.h"
#include "src/model/battle/objects/berserker/berserker_cooltime_mgr.h"
#include "src/model/battle/objects/berserker/berserker_mode_mgr.h"
#include "src/features/berserker/berserker_info_mgr.h"
#include "src/features/berserker/berserker_mgr.h"
#include "src/features/berserker/local_data.h"
#include "src/model/battle/objects/skill/local_data.h"
#include "tests/services/app/app_fixture.h"

namespace {

using team = ns_team::team_enum::team_type;
using state = game_enum::berserker_state;
using form = ns_berserker::berserker_enum::index;

class berserker_mode_test : public app_fixture {
 protected:
  void SetUp() override {
    app_fixture::SetUp();
    // The gauge and the forms are driven by hand here, so the battle scenes are the shell's empty
    // ones: no stage of their own fights, fills the gauge or makes heroes under the cases.
    ns_scene::scene_builders::register_all(*app_);
    ASSERT_TRUE(ns_ability::local_data::instance().load_data());
    // The player owns DEFAULT (which every new set holds); it lasts 2 s.
    ns_berserker::berserker_data row;
    row.index = form::DEFAULT;
    row.duration = 2.0f;
    ns_berserker::local_data::instance().add_data(0, std::make_shared<ns_berserker::berserker_data>(row));
    ns_berserker::berserker_info_mgr_my::instance().add_item(form::DEFAULT);
    mode().event_berserker_mode_state_refresh.add(this, &berserker_mode_test::onState);
    mode().event_gauge_refresh.add(this, &berserker_mode_test::onGauge);
    mode().event_time_refresh.add(this, &berserker_mode_test::onTime);
    enter(ns_scene::scene_enum::index::GAME, "game");
    // The scene start's END and gauge reset are no part of the cases.
    states.clear();
    gauges.clear();
    maxima.clear();
    times.clear();
  }
  void TearDown() override {
    mode().event_berserker_mode_state_refresh.remove(this, &berserker_mode_test::onState);
    mode().event_gauge_refresh.remove(this, &berserker_mode_test::onGauge);
    mode().event_time_refresh.remove(this, &berserker_mode_test::onTime);
    app_fixture::TearDown();
  }

  static ns_berserker::berserker_mgr& mgr() { return ns_berserker::berserker_mgr::instance(); }
  static ns_berserker::berserker_mode_mgr& mode() { return ns_berserker::berserker_mode_mgr::instance(); }
  static ns_berserker::berserker_cooltime_mgr& mine() {
    return ns_berserker::berserker_cooltime_mgr::get_instance(team::MY_TEAM);
  }
  // A battle scene, started (its start, after the loading screen's least time, ends any running
  // form).
  void enter(ns_scene::scene_enum::index in_scene, const char* in_name) {
    ASSERT_TRUE(ns_scene::scene_mgr::instance()->change_scene(in_scene, false, false, false, false));
    for (int i = 0; i < 300 && app_->active_scene() != in_name; ++i) frames(1);
    const auto ready = [this] {
      auto* obj = app_->find(ns_scene::scene_builders::CONTROLLER_NAME);
      auto* controller = obj ? obj->get_component<ns_scene::scene_empty>() : nullptr;
      return controller && controller->is_ready();
    };
    for (int i = 0; i < 600 && !ready(); ++i) frames(1);
    ASSERT_TRUE(ready());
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

  void onTime(team in_team, float in_remain, float in_total) {
    if (in_team == team::MY_TEAM) times.emplace_back(in_remain, in_total);
  }

  std::vector<state> states;
  std::vector<std::pair<float, float>> times;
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
  EXPECT_FALSE(mode().check_berserker_start(team::MY_TEAM, false));
  mine().set_current_gauge(10000);
  // Automatic requests act only with automatic berserker on, the button only with it off.
  EXPECT_FALSE(mode().check_berserker_start(team::MY_TEAM, true));
  EXPECT_TRUE(states.empty());
  EXPECT_TRUE(game_info_mgr::instance().berserker_mode_toggle());  // on: starts at once
  EXPECT_EQ(states, (std::vector<state>{state::START}));
  EXPECT_EQ(mine().current_gauge(), 0);
  EXPECT_TRUE(mode().is_berserker_ing(team::MY_TEAM));
  mine().set_current_gauge(10000);
  EXPECT_FALSE(mode().check_berserker_start(team::MY_TEAM, true));  // already running

  frames(130);  // a little over 2 s
  EXPECT_EQ(states, (std::vector<state>{state::START, state::END}));
  EXPECT_FALSE(mode().is_berserker_ing(team::MY_TEAM));
  EXPECT_EQ(mine().current_gauge(), 0);

  // The opponent owns no form: nothing lasts, nothing starts.
  auto& theirs = ns_berserker::berserker_cooltime_mgr::get_instance(team::ENEMY_TEAM);
  theirs.set_current_gauge(10000);
  EXPECT_FALSE(mode().check_berserker_start(team::ENEMY_TEAM, false));
  EXPECT_EQ(theirs.current_gauge(), 10000);
}

TEST_F(berserker_mode_test, a_scene_start_ends_a_running_form) {
  mine().set_current_gauge(10000);
  ASSERT_TRUE(mode().check_berserker_start(team::MY_TEAM, false));
  states.clear();
  enter(ns_scene::scene_enum::index::DUNGEON_DWARF, "dungeon_dwarf");
  EXPECT_FALSE(mode().is_berserker_ing(team::MY_TEAM));
  ASSERT_FALSE(states.empty());
  EXPECT_EQ(states.back(), state::END);
  EXPECT_EQ(mgr().get_btn_sprite(form::NONE), nullptr);
}

TEST_F(berserker_mode_test, the_countdown_reports_its_time_until_the_end) {
  mine().set_current_gauge(10000);
  ASSERT_TRUE(mode().check_berserker_start(team::MY_TEAM, false));
  ASSERT_FALSE(times.empty());
  EXPECT_EQ(times.front(), (std::pair<float, float>{2.0f, 2.0f}));  // raised right after START
  frames(60);
  EXPECT_TRUE(mine().is_berserker_ing());
  EXPECT_NEAR(times.back().first, 1.0f, 0.05f);
  EXPECT_EQ(times.back().second, 2.0f);
  frames(70);
  EXPECT_EQ(states, (std::vector<state>{state::START, state::END}));
}

struct duration_case {
  float form_sec;
  float bonus_sec;  // the side's team-wide BERSERKER_TIME_BUFF in the game scene
  bool starts;
};

// A form too short for the countdown would empty the gauge and report START with no END ever
// following; it is refused and nothing changes.
TEST_F(berserker_mode_test, a_form_too_short_for_the_countdown_never_starts) {
  const std::vector<duration_case> cases = {
      {0.05f, 0.0f, false}, {0.5f, 0.0f, false}, {0.99f, 0.0f, false},
      {1.0f, 0.0f, true},   {0.5f, 0.6f, true},  {2.0f, 1.5f, true},
  };
  using ns_global_buff::global_buff_ability_mgr;
  for (const auto& c : cases) {
    mgr().get_data(form::DEFAULT)->duration = c.form_sec;
    global_buff_ability_mgr::instance().reset();
    const ns_ability::ability_stat_data bonus(ns_ability::ability_enum::index::BERSERKER_TIME_BUFF, c.bonus_sec, 1.0f,
                                              0.0f, 0.0f, ns_skill::skill_enum::target_type::TEAM_MY,
                                              ns_unit::stat_enum::index::NONE);
    ns_global_buff::global_buff_mgr::instance().add(ns_scene::scene_enum::index::GAME,
                                                    ns_global_buff::global_buff_enum::part::BERSERKER, &bonus,
                                                    team::MY_TEAM, -1);
    EXPECT_FLOAT_EQ(mine().get_duration(), c.form_sec + c.bonus_sec) << c.form_sec;
    mine().set_current_gauge(10000);
    states.clear();
    gauges.clear();
    times.clear();
    EXPECT_EQ(mode().check_berserker_start(team::MY_TEAM, false), c.starts) << c.form_sec;
    if (c.starts) {
      EXPECT_EQ(mine().current_gauge(), 0);
      EXPECT_EQ(states, (std::vector<state>{state::START}));
      EXPECT_TRUE(mine().is_berserker_ing());
      EXPECT_TRUE(mine().reset());
    } else {
      EXPECT_EQ(mine().current_gauge(), 10000) << c.form_sec;
      EXPECT_TRUE(states.empty());
      EXPECT_TRUE(gauges.empty());
      EXPECT_TRUE(times.empty());
      EXPECT_FALSE(mine().is_berserker_ing());
    }
  }
}

}  // namespace
