// What the four dungeon scenes share, in a running dungeon scene: the camera that follows the first
// living enemy forward only, the run's clock that counts from the first attack in BATTLE only, the
// exit confirmation on the back key and the walk out to the main stage, the clear without a kill,
// the dwarfs' refill, and the reward utility that grants nothing.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/camera.h"
#include "src/features/dungeon/scene/game_data_dungeon.h"
#include "src/features/dungeon/scene/util_reward.h"
#include "src/features/dungeon/dwarf/local_data.h"
#include "src/model/battle/objects/team/util_team_enemy.h"
#include "src/model/battle/unit/unit.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/shell/camera_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "tests/features/dungeon/scene/dungeon_scene_fixture.h"

namespace tw_dungeon_scene {
namespace {

using popup = ns_popup::popup_enum::index;

class dungeon_scene_base_test : public dungeon_scene_fixture {
 protected:
  // Hears the hub's camera moves and battle-time reports for its lifetime.
  struct hub_log {
    std::vector<float> camera_x;
    std::vector<float> remain;
    int attacks = 0;
    hub_log() {
      game_event_mgr::instance().event_unit_attack.add(this, &hub_log::onAttack);
      game_event_mgr::instance().event_camera_move.add(this, &hub_log::onMove);
      game_event_mgr::instance().event_battle_time_refresh.add(this, &hub_log::onTime);
    }
    ~hub_log() {
      game_event_mgr::instance().event_unit_attack.remove(this, &hub_log::onAttack);
      game_event_mgr::instance().event_camera_move.remove(this, &hub_log::onMove);
      game_event_mgr::instance().event_battle_time_refresh.remove(this, &hub_log::onTime);
    }
    void onMove(bool, engine::vec3 in_pos, float, float) { camera_x.push_back(in_pos.x); }
    void onTime(float in_value) { remain.push_back(in_value); }
    void onAttack() { ++attacks; }
  };
  bool to_battle() { return run_until([&] { return current() == state::BATTLE; }, 30 * 30); }
};

// A living enemy at x 30, a view 20 wide and the camera centre at 0: the camera aims at 26 (the
// enemy at 70% of the view), the vorun scene at 20 (the vorun at the right edge); from a centre
// past the aim no move is asked.
TEST_F(dungeon_scene_base_test, the_camera_aims_at_the_first_living_enemy_and_never_moves_back) {
  for (const auto& [d, target] : {std::pair{dungeon::DWARF, 26.0f}, std::pair{dungeon::VORUN, 20.0f}}) {
    SCOPED_TRACE(static_cast<int>(d));
    TearDown();
    SetUp();
    ASSERT_TRUE(enter(d, 1));
    ASSERT_TRUE(to_battle());
    engine::camera* cam = ns_camera::camera_mgr::instance().camera();
    ASSERT_NE(cam, nullptr);
    cam->set_aspect(2.0f);
    cam->set_orthographic_size(5.0f);
    ASSERT_FLOAT_EQ(ns_camera::camera_mgr::instance().camera_width(), 20.0f);
    ns_unit::unit* first = ns_team::util_team_enemy::instance().get_alive_unit();
    ASSERT_NE(first, nullptr);
    first->set_x(30.0f);
    cam->transform().set_local_position({0.0f, 0.0f, -10.0f});
    hub_log log;
    EXPECT_TRUE(controller()->camera_move());
    ASSERT_EQ(log.camera_x.size(), 1u);
    EXPECT_FLOAT_EQ(log.camera_x[0], target);
    cam->transform().set_local_position({target + 1.0f, 0.0f, -10.0f});
    EXPECT_FALSE(controller()->camera_move());
    EXPECT_EQ(log.camera_x.size(), 1u);
  }
}

// With 0.5 s frames the clock starts at the first attack and the 120th counted frame reports 0
// left and fails the run on that frame; before the first attack nothing is counted.
TEST_F(dungeon_scene_base_test, the_clock_counts_battle_frames_from_the_first_attack_and_fails_at_the_limit) {
  ASSERT_TRUE(enter(dungeon::DWARF, 3, 5, 1));
  app_->set_maximum_delta_time(0.5f);
  ASSERT_TRUE(to_battle());
  hub_log log;
  ASSERT_TRUE(run_until([&] { return current() != state::BATTLE; }, 400, 0.5f));
  EXPECT_EQ(current(), state::FAIL);
  ASSERT_EQ(log.remain.size(), 120u);
  EXPECT_FLOAT_EQ(log.remain.front(), 59.5f);
  EXPECT_FLOAT_EQ(log.remain.back(), 0.0f);
  EXPECT_FALSE(scene()->game_data_dungeon()->did_game_start());
  // The next run (the enemies come from beyond the view): nothing is counted before the first
  // attack, and the clock starts again from 0.
  ns_dungeon::dungeon_mgr::instance().dispatch_restart();
  ASSERT_TRUE(to_battle());
  EXPECT_EQ(scene()->current_time(), 0.0f);
  log.remain.clear();
  ASSERT_TRUE(run_until([&] { return log.attacks > 0; }, 400, 0.5f));
  EXPECT_LE(log.remain.size(), 1u);
  EXPECT_FALSE(log.remain.empty() && scene()->current_time() > 0.0f);
}

// The back key pauses and asks (popup 170); pressed again it closes the question and resumes. A
// yes walks the party out over the chapter change to the main stage.
TEST_F(dungeon_scene_base_test, the_back_key_asks_before_leaving_and_yes_walks_out_to_the_main_stage) {
  ASSERT_TRUE(enter(dungeon::GATE, 1));
  ASSERT_TRUE(to_battle());
  auto& popups = ns_popup::popup_mgr::instance();
  game_event_mgr::instance().dispatch_touch_back_btn();
  EXPECT_TRUE(game_info_mgr::instance().is_pause());
  ASSERT_TRUE(run_until([&] { return popups.is_show(popup::DUNGEON_EXIT_CONFIRM); }, 30));
  game_event_mgr::instance().dispatch_touch_back_btn();
  EXPECT_FALSE(game_info_mgr::instance().is_pause());
  ASSERT_TRUE(run_until([&] { return !popups.is_show(popup::DUNGEON_EXIT_CONFIRM); }, 60));
  EXPECT_EQ(current(), state::BATTLE);
  controller()->onDungeonExitYes();
  ASSERT_TRUE(run_until([&] { return game_info_mgr::instance().next_scene_index() == scene_index::GAME; }, 30));
  EXPECT_EQ(current(), state::CHAPTER_CHANGE);
  // A second request while leaving changes nothing.
  game_event_mgr::instance().dispatch_scene_change(scene_index::GAME);
  EXPECT_EQ(current(), state::CHAPTER_CHANGE);
  ASSERT_TRUE(run_until([&] { return current() == state::SCENE_CHANGE; }, 30 * 30)) ;
  ASSERT_TRUE(run_until([&] { return ns_scene::scene_mgr::instance()->current_scene_index() == scene_index::GAME; },
                        30 * 30));
  // The key spent at BATTLE stays spent.
  EXPECT_EQ(keys(), 4);
}

// A clear asked for before any kill fails the run, and its result pays nothing.
TEST_F(dungeon_scene_base_test, a_clear_without_a_kill_is_a_fail_whose_result_shows_nothing) {
  ASSERT_TRUE(enter(dungeon::DWARF, 1));
  ASSERT_TRUE(to_battle());
  const auto stones = ns_user::user_info_mgr::instance().get_goods_infinity(ns_goods::goods_enum::goods_type::EQUIPMENT_STONE);
  const std::string before = stones ? stones->ToString(false) : "0";
  EXPECT_FALSE(controller()->set_clear());
  EXPECT_EQ(current(), state::FAIL);
  EXPECT_FALSE(controller()->set_fail());  // already failed: nothing runs twice
  step();
  EXPECT_EQ(current(), state::RESULT);
  const auto& store = ns_dungeon::dwarf::dungeon_dwarf_info_mgr::instance();
  EXPECT_EQ(store.reward_current()->ToString(false), "0");
  const auto after = ns_user::user_info_mgr::instance().get_goods_infinity(ns_goods::goods_enum::goods_type::EQUIPMENT_STONE);
  EXPECT_EQ(after ? after->ToString(false) : "0", before);
  EXPECT_EQ(ns_dungeon::dungeon_mgr::instance().get_last_lv(dungeon::DWARF), 1);
}

// The dwarfs come ten at once (all of a three-dwarf level), and each death brings the next while
// the level has dwarfs to make.
TEST_F(dungeon_scene_base_test, the_dwarfs_come_ten_at_once_and_one_more_after_each_death) {
  ns_dungeon::dungeon_run_json_data three{9, 3, 1, 1, 100, 0};
  auto row = std::make_shared<ns_dungeon::dwarf::dungeon_dwarf_data>();
  ASSERT_TRUE(row->load(&three));
  ASSERT_TRUE(game_mgr::instance().load_json_data());
  ASSERT_TRUE(ns_dungeon::dwarf::local_data::instance().add_data(90, row));
  const struct {
    int lv;
    int first;
  } rows[] = {{9, 3}, {3, 10}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.lv);
    ASSERT_TRUE(enter(dungeon::DWARF, r.lv, 5, 1));
    ASSERT_TRUE(to_battle());
    auto& store = ns_dungeon::dwarf::dungeon_dwarf_info_mgr::instance();
    EXPECT_EQ(alive_enemies(), r.first);
    EXPECT_EQ(store.make_count(), r.first);
    ns_unit::unit* first = ns_team::util_team_enemy::instance().get_alive_unit();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->dead(true, true, true, ns_unit::unit_enum::dead_reason::NORMAL));
    ASSERT_TRUE(run_until([&] { return controller()->enemy_kill_count() > 0; }, 30));
    EXPECT_EQ(controller()->enemy_kill_count(), 1);
    EXPECT_EQ(store.make_count(), std::min(r.first + 1, store.monster_count()));
    EXPECT_EQ(store.normal_kill_count() + store.boss_kill_count(), 1);
    TearDown();
    SetUp();
    ASSERT_TRUE(game_mgr::instance().load_json_data());
    ASSERT_TRUE(ns_dungeon::dwarf::local_data::instance().add_data(90, row));
  }
}

TEST_F(dungeon_scene_base_test, the_reward_utility_marks_a_clear_once_and_grants_nothing) {
  ns_scene_dungeon::util_reward reward;
  EXPECT_TRUE(reward.take_clear_reward({0.0f, 0.0f}, {0.0f, 0.0f}, nullptr));
  EXPECT_TRUE(reward.did_take_clear_reward());
  EXPECT_FALSE(reward.take_clear_reward({0.0f, 0.0f}, {0.0f, 0.0f}, nullptr));
  EXPECT_TRUE(reward.take_fail_reward({0.0f, 0.0f}));
  EXPECT_TRUE(reward.reset());
  EXPECT_TRUE(reward.take_clear_reward({0.0f, 0.0f}, {0.0f, 0.0f}, nullptr));
}

}  // namespace
}  // namespace tw_dungeon_scene
