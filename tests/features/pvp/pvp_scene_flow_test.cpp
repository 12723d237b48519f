// The PvP battle scene as the game runs it: the PVP_BASIC scene loaded over an opponent whose save
// was loaded into the opponent stores (here a copy of the player's own), stepped frame by frame.
// The flow from SETTING through the walk-in, the start sent to the server, the fight and the
// caption to the result handed to the PvP model; the give-up; a start the rules refuse.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "src/features/dungeon/scene/background.h"
#include "src/features/pvp/pvp_basic_mgr.h"
#include "src/features/pvp/scene/controller.h"
#include "src/features/pvp/scene/scene_pvp_basic.h"
#include "src/features/pvp/scene/ui/hero_view_pvp.h"
#include "src/features/pvp/scene/ui/hud.h"
#include "src/model/battle/party/party_info_mgr.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/save/save_data_enum.h"
#include "src/services/save/save_data_interface.h"
#include "src/services/save/util_server.h"
#include "tests/features/pvp/headless_pvp_battle.h"
#include "tests/model/battle/stage/stage_fixture.h"

namespace {

using pvp_state = ns_scene_pvp_basic::enums::state_type;
using team = ns_team::team_enum::team_type;
using scene_index = ns_scene::scene_enum::index;

class pvp_scene_flow_test : public stage_fixture {
 protected:
  void SetUp() override {
    stage_fixture::SetUp();
    battle_ = std::make_unique<tw_pvp::headless_pvp_battle>(*app_);
  }
  void TearDown() override {
    battle_.reset();
    ns_pvp_basic::pvp_basic_mgr::instance().reset();
    stage_fixture::TearDown();
  }

  pvp_state current() const { return battle_->state(); }
  bool sent(const char* in_name) const {
    const auto names = server_requests();
    return std::find(names.begin(), names.end(), in_name) != names.end();
  }
  template <class Condition>
  bool step_until(Condition&& in_condition, int in_max_frames) {
    return battle_->run_until(std::forward<Condition>(in_condition), in_max_frames);
  }
  void step() { battle_->step(); }

  std::unique_ptr<tw_pvp::headless_pvp_battle> battle_;
};

TEST_F(pvp_scene_flow_test, a_battle_against_a_loaded_opponent_walks_in_starts_fights_and_hands_over_its_result) {
  ASSERT_TRUE(battle_->set_up(7));
  ASSERT_TRUE(step_until([this] { return current() == pvp_state::BATTLE; }, 900));
  const std::vector<pvp_state> to_battle = {pvp_state::SETTING, pvp_state::MAKE_ENEMY_TEAM, pvp_state::MAKE_MY_TEAM, pvp_state::MAKE_ETC,
                                        pvp_state::MOVE,    pvp_state::READY,           pvp_state::BATTLE};
  // SETTING, MAKE_ETC and READY pass within a frame, and a small side is made in one: what the
  // frames saw comes in this order, the walk-in and the fight among it.
  std::vector<pvp_state> expected;
  for (pvp_state s : to_battle) {
    if (std::find(battle_->seen.begin(), battle_->seen.end(), s) != battle_->seen.end()) expected.push_back(s);
  }
  EXPECT_EQ(battle_->seen, expected);
  for (pvp_state s : {pvp_state::MOVE, pvp_state::BATTLE}) {
    EXPECT_NE(std::find(battle_->seen.begin(), battle_->seen.end(), s), battle_->seen.end()) << static_cast<int>(s);
  }
  // Both heroes stand, the opponent's from the opponent's stores; the start went to the server.
  const auto& units = ns_unit::unit_mgr::instance();
  ASSERT_NE(units.get_hero(team::MY_TEAM), nullptr);
  ASSERT_NE(units.get_hero(team::ENEMY_TEAM), nullptr);
  EXPECT_LT(units.get_hero(team::MY_TEAM)->x(), units.get_hero(team::ENEMY_TEAM)->x());
  EXPECT_TRUE(sent("pvp_basic_start_req"));
  EXPECT_TRUE(game_info_mgr::instance().is_game_ing());
  // The battle stands on the dungeons' scenery, placed at the first battle.
  ASSERT_NE(battle_->scene()->background(), nullptr);
  EXPECT_NE(battle_->scene()->background()->chapter_current(), nullptr);

  // The panels show both sides; the count-down runs.
  auto* hud = app_->find("hud_canvas")->get_component<ns_scene_pvp_basic::hud>();
  ASSERT_NE(hud, nullptr);
  auto* enemy_view = app_->find("hero_view_enemy")->get_component<ns_scene_pvp_basic::hero_view_pvp>();
  ASSERT_NE(enemy_view, nullptr);
  EXPECT_NE(enemy_view->txt_info()->get_text().find("Rival"), std::string::npos);
  EXPECT_EQ(enemy_view->team(), team::ENEMY_TEAM);
  EXPECT_TRUE(hud->obj_start()->active_self());  // the VS caption at READY
  // The opponent's picture opens nothing.
  enemy_view->onPicClick();
  frames(1);
  EXPECT_FALSE(popups().is_show(ns_popup::popup_enum::index::PROFILE_MANAGE));
  step();
  EXPECT_FALSE(hud->remain_time_widget()->txt_value()->get_text().empty());

  // The fight ends within its 30 seconds (time-up included); the caption holds 2 s of real time.
  ASSERT_TRUE(step_until([this] { return current() == pvp_state::CLEAR || current() == pvp_state::FAIL; },
                         static_cast<int>(31.0f / tw_pvp::headless_pvp_battle::DT)));
  const bool won = current() == pvp_state::CLEAR;
  EXPECT_TRUE((won ? hud->obj_win() : hud->obj_lose())->active_self());
  EXPECT_FALSE(game_info_mgr::instance().is_game_ing());
  int caption_frames = 0;
  ASSERT_TRUE(step_until(
      [&] {
        ++caption_frames;
        return current() == pvp_state::CLEAR_RESULT || current() == pvp_state::FAIL_RESULT;
      },
      200));
  EXPECT_NEAR(caption_frames, 60, 1);
  EXPECT_EQ(current(), won ? pvp_state::CLEAR_RESULT : pvp_state::FAIL_RESULT);
  // The result went to the server and the opponent was dropped.
  EXPECT_TRUE(sent("pvp_basic_end_req"));
  EXPECT_TRUE(ns_pvp_basic::pvp_basic_mgr::instance().enemy_uid().empty());
  // The scene stays in its result until it is left.
  for (int i = 0; i < 30; ++i) step();
  EXPECT_EQ(current(), won ? pvp_state::CLEAR_RESULT : pvp_state::FAIL_RESULT);

  // Another opponent loaded while the scene is current: the flow starts again at SETTING.
  drop_requests();
  ASSERT_TRUE(battle_->next_battle());
  ASSERT_TRUE(battle_->run_to_result());
  EXPECT_TRUE(battle_->saw(pvp_state::MOVE));
  EXPECT_TRUE(battle_->saw(pvp_state::BATTLE));
  EXPECT_TRUE(sent("pvp_basic_start_req"));
  EXPECT_TRUE(sent("pvp_basic_end_req"));
}

TEST_F(pvp_scene_flow_test, the_give_up_loses_and_the_caption_keeps_its_real_time_at_high_speed) {
  ASSERT_TRUE(battle_->set_up(7));
  ASSERT_TRUE(step_until([this] { return current() == pvp_state::BATTLE; }, 900));
  game_info_mgr::instance().set_game_speed(5.0f);
  game_event_mgr::instance().dispatch_giveup();
  EXPECT_EQ(current(), pvp_state::FAIL);
  int caption_frames = 0;
  ASSERT_TRUE(step_until(
      [&] {
        ++caption_frames;
        return current() == pvp_state::FAIL_RESULT;
      },
      200));
  EXPECT_NEAR(caption_frames, 60, 1);
  EXPECT_TRUE(sent("pvp_basic_end_req"));
}

TEST_F(pvp_scene_flow_test, a_start_the_rules_refuse_sends_nothing_and_goes_back_to_the_main_game) {
  ASSERT_TRUE(battle_->set_up(7));
  ASSERT_NE(current(), pvp_state::READY);
  ns_user::user_info_mgr::instance().sub_goods(ns_goods::goods_enum::goods_type::KEY_PVP_BASIC,
                                               tw_pvp::headless_pvp_battle::KEYS, false, false, "t");
  ASSERT_TRUE(step_until([this] { return scenes().current_scene_index() == scene_index::GAME; }, 900));
  EXPECT_FALSE(sent("pvp_basic_start_req"));
  EXPECT_EQ(std::find(battle_->seen.begin(), battle_->seen.end(), pvp_state::BATTLE), battle_->seen.end());
}

}  // namespace
