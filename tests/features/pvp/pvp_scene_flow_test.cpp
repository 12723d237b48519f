// The PvP battle scene as the game runs it: the PVP_BASIC scene loaded over an opponent whose save
// was loaded into the opponent stores (here a copy of the player's own), stepped frame by frame.
// The flow from SETTING through the walk-in, the start sent to the server, the fight and the
// caption to the result handed to the PvP model; the give-up; a start the rules refuse.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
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
#include "tests/model/battle/headless_battle.h"
#include "tests/model/battle/stage/stage_fixture.h"

namespace {

using pvp_state = ns_scene_pvp_basic::enums::state_type;
using team = ns_team::team_enum::team_type;
using scene_index = ns_scene::scene_enum::index;

class pvp_scene_flow_test : public stage_fixture {
 protected:
  static constexpr float DT = 1.0f / 30.0f;

  void SetUp() override {
    stage_fixture::SetUp();
    ASSERT_TRUE(game_mgr::instance().load_json_data());
    tw_battle::headless_battle::starter_party();
    reach(1, 3, 1);  // PvP opens past chapter 2
    ns_user::user_info_mgr::instance().add_goods(ns_goods::goods_enum::goods_type::KEY_PVP_BASIC, 3, false, "t");
  }
  void TearDown() override {
    ns_pvp_basic::pvp_basic_mgr::instance().reset();
    stage_fixture::TearDown();
  }

  // The opponent: the player's own save through the opponent stores, with a server record.
  static void load_mirror_opponent() {
    ns_save_data::save_data_mgr* saves = ns_save_data::save_data_mgr::instance();
    ASSERT_NE(saves, nullptr);
    ns_save_data::util_server::blob_table table;
    for (auto kind : ns_save_data::save_data_enum::enemy_order()) {
      if (ns_save_data::save_data_interface* mine = saves->get_item(kind)) table.add(kind, mine->save_to_data());
    }
    ASSERT_TRUE(saves->load_all_enemy(ns_save_data::util_server::make_save_text(table)));
    auto& enemy = ns_pvp_basic::pvp_basic_mgr::instance().enemy_info();
    enemy.uid = "opponent-1";
    enemy.name = "Rival";
  }

  ns_scene_pvp_basic::scene_pvp_basic* scene() const {
    engine::game_object* obj = app_->find(ns_scene::scene_builders::CONTROLLER_NAME);
    return obj ? obj->get_component<ns_scene_pvp_basic::scene_pvp_basic>() : nullptr;
  }
  pvp_state current() const {
    const auto* s = scene();
    const auto* b = s ? s->brain_concrete() : nullptr;
    return b ? b->current_state_type() : pvp_state::NONE;
  }
  bool enter_scene() {
    if (!scenes().change_scene(scene_index::PVP_BASIC, false, false, false, false)) return false;
    const bool ready = step_until([this] { return scene() && scene()->is_ready(); }, 600);
    std::erase(seen_, pvp_state::NONE);  // the frames before the scene's first reset
    return ready;
  }
  void step() {
    app_->run_frames(1, DT);
    const pvp_state now = current();
    if (seen_.empty() || seen_.back() != now) seen_.push_back(now);
  }
  template <class Condition>
  bool step_until(Condition&& in_condition, int in_max_frames) {
    for (int i = 0; i < in_max_frames; ++i) {
      step();
      if (in_condition()) return true;
    }
    return false;
  }
  bool sent(const char* in_name) const {
    const auto names = server_requests();
    return std::find(names.begin(), names.end(), in_name) != names.end();
  }

  std::vector<pvp_state> seen_;
};

TEST_F(pvp_scene_flow_test, a_battle_against_a_loaded_opponent_walks_in_starts_fights_and_hands_over_its_result) {
  load_mirror_opponent();
  ASSERT_TRUE(enter_scene());
  ASSERT_TRUE(step_until([this] { return current() == pvp_state::BATTLE; }, 900));
  const std::vector<pvp_state> to_battle = {pvp_state::SETTING, pvp_state::MAKE_ENEMY_TEAM, pvp_state::MAKE_MY_TEAM, pvp_state::MAKE_ETC,
                                        pvp_state::MOVE,    pvp_state::READY,           pvp_state::BATTLE};
  // SETTING, MAKE_ETC and READY pass within a frame, and a small side is made in one: what the
  // frames saw comes in this order, the walk-in and the fight among it.
  std::vector<pvp_state> expected;
  for (pvp_state s : to_battle) {
    if (std::find(seen_.begin(), seen_.end(), s) != seen_.end()) expected.push_back(s);
  }
  EXPECT_EQ(seen_, expected);
  for (pvp_state s : {pvp_state::MOVE, pvp_state::BATTLE}) {
    EXPECT_NE(std::find(seen_.begin(), seen_.end(), s), seen_.end()) << static_cast<int>(s);
  }
  // Both heroes stand, the opponent's from the opponent's stores; the start went to the server.
  const auto& units = ns_unit::unit_mgr::instance();
  ASSERT_NE(units.get_hero(team::MY_TEAM), nullptr);
  ASSERT_NE(units.get_hero(team::ENEMY_TEAM), nullptr);
  EXPECT_LT(units.get_hero(team::MY_TEAM)->x(), units.get_hero(team::ENEMY_TEAM)->x());
  EXPECT_TRUE(sent("pvp_basic_start_req"));
  EXPECT_TRUE(game_info_mgr::instance().is_game_ing());

  // The panels show both sides; the count-down runs.
  auto* hud = app_->find("hud_canvas")->get_component<ns_scene_pvp_basic::hud>();
  ASSERT_NE(hud, nullptr);
  auto* enemy_view = app_->find("hero_view_enemy")->get_component<ns_scene_pvp_basic::hero_view_pvp>();
  ASSERT_NE(enemy_view, nullptr);
  EXPECT_NE(enemy_view->txt_info()->get_text().find("Rival"), std::string::npos);
  step();
  EXPECT_FALSE(hud->remain_time_widget()->txt_value()->get_text().empty());

  // The fight ends within its 30 seconds (time-up included); the caption holds 2 s of real time.
  ASSERT_TRUE(step_until([this] { return current() == pvp_state::CLEAR || current() == pvp_state::FAIL; },
                         static_cast<int>(31.0f / DT)));
  const bool won = current() == pvp_state::CLEAR;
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
}

TEST_F(pvp_scene_flow_test, the_give_up_loses_and_the_caption_keeps_its_real_time_at_high_speed) {
  load_mirror_opponent();
  ASSERT_TRUE(enter_scene());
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
  load_mirror_opponent();
  ns_user::user_info_mgr::instance().sub_goods(ns_goods::goods_enum::goods_type::KEY_PVP_BASIC, 3, false, false, "t");
  ASSERT_TRUE(enter_scene());
  ASSERT_TRUE(step_until([this] { return scenes().current_scene_index() == scene_index::GAME; }, 900));
  EXPECT_FALSE(sent("pvp_basic_start_req"));
  EXPECT_EQ(std::find(seen_.begin(), seen_.end(), pvp_state::BATTLE), seen_.end());
}

}  // namespace
