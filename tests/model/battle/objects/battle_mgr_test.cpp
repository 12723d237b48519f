/*
 * Drives the battle manager singleton through its setters and dispatchers, then compares its state
 * with what listeners recorded. The first fixture covers sleep mode, where one call touches the
 * app's frame rate, the game event hub, the music and the display switches. The second enters
 * battle scenes to check how teams are made, what the dispatchers return and how a scene is
 * re-entered. Listeners are the test objects themselves, so a test that adds one removes it again
 * before it ends.
 */
#include "src/model/battle/objects/battle_mgr.h"

#include <gtest/gtest.h>

#include <vector>

#include "src/services/app/sound/sound_enum.h"
#include "src/model/battle/objects/team/team_abstract.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/util_tween.h"
#include "tests/model/battle/battle_fixture.h"
#include "tests/model/battle/unit/unit_fixture.h"

namespace {

class battle_mgr_test : public battle_fixture {
 public:
  // Public because the test bodies are classes derived from this fixture, and C++ does not let
  // them form &battle_mgr_test::onSleep for a protected member of the base.
  void onSleep(bool in_visible) { heard.push_back(in_visible); }

 protected:
  battle_mgr& bm() { return battle_mgr::instance(); }
  // One entry per event in order of arrival, so a repeated event shows up as an extra element.
  std::vector<bool> heard;
};

// Going to sleep applies the frame rate, raises the hub's event and stops the music, once per
// change; waking does not bring the music back.
TEST_F(battle_mgr_test, sleep_mode_applies_once_per_change) {
  game_event_mgr::instance().event_sleep_mode_visible.add(this, &battle_mgr_test::onSleep);
  engine::resources::add_text("sound/bgm/sunday_in_heaven", R"({"length": 60})");
  ASSERT_TRUE(sound().play_bgm(ns_sound::sound_enum::bgm_type::NORMAL_1, false));
  frames(2);
  ASSERT_TRUE(sound().audio_bgm()->is_playing());

  bm().set_is_sleep_mode(true);
  EXPECT_TRUE(bm().is_sleep_mode());
  EXPECT_EQ(app_->target_frame_rate(), 30);
  EXPECT_FALSE(sound().audio_bgm()->is_playing());
  // 45 is neither the sleeping rate of 30 nor the waking rate of 60, so a second application would
  // overwrite it and be noticed.
  app_->set_target_frame_rate(45);
  bm().set_is_sleep_mode(true);  // no change: nothing happens again
  EXPECT_EQ(app_->target_frame_rate(), 45);
  EXPECT_EQ(heard, std::vector<bool>{true});

  bm().set_is_sleep_mode(false);
  EXPECT_EQ(app_->target_frame_rate(), 60);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  // The frames give a delayed restart of the music time to show before the check.
  frames(2);
  EXPECT_FALSE(sound().audio_bgm()->is_playing());
  EXPECT_FALSE(bm().is_sleep_mode_reserved());
  // Reserving sleep must leave the mode itself off, which the next two checks tell apart.
  bm().set_is_sleep_mode_reserved(true);  // a plain flag
  EXPECT_TRUE(bm().is_sleep_mode_reserved());
  EXPECT_FALSE(bm().is_sleep_mode());
  game_event_mgr::instance().event_sleep_mode_visible.remove(this, &battle_mgr_test::onSleep);
}

// In sleep mode nothing shows whatever the settings; awake each switch follows its setting.
TEST_F(battle_mgr_test, display_switches_follow_sleep_mode_and_settings) {
  auto& info = game_info_mgr::instance();
  for (bool sleep : {false, true}) {
    for (bool use_effect : {false, true}) {
      for (bool use_damage : {false, true}) {
        bm().set_is_sleep_mode(sleep);
        info.set_use_effect(use_effect);
        info.set_use_damage(use_damage);
        // With sleep off, effects on and damage off, this expects true and the damage check false;
        // with sleep on, both expect false. The streamed values name the failing combination.
        EXPECT_EQ(bm().is_effect_enable(), !sleep && use_effect) << sleep << use_effect << use_damage;
        EXPECT_EQ(bm().is_damage_enable(), !sleep && use_damage) << sleep << use_effect << use_damage;
        // The screen shake asks the same switch.
        EXPECT_EQ(util_tween::instance().is_effect_enable(), bm().is_effect_enable());
      }
    }
  }
  info.set_use_effect(true);
  info.set_use_damage(true);
}

}  // namespace

namespace {

using team = ns_team::team_enum::team_type;
using scene = ns_scene::scene_enum::index;

class battle_mgr_scene_test : public unit_fixture {
 public:
  // Copies the id and position out of the event data instead of keeping the pointer.
  bool onDead(const ns_unit::unit_dead_data* in_data) {
    heard_ids.push_back(in_data->unit_id());
    heard_pos = in_data->unit_center_pos();
    return true;
  }
  void onRestart() { ++restarts; }

 protected:
  battle_mgr& bm() { return battle_mgr::instance(); }
  std::vector<int> heard_ids;
  engine::vec2 heard_pos{};
  int restarts = 0;
};

// Two sides in the campaign, three in the raid; a second making changes nothing.
TEST_F(battle_mgr_scene_test, teams_are_made_once_per_battle_scene) {
  enter_battle(scene::GAME);
  EXPECT_NE(bm().my_team(), nullptr);
  EXPECT_NE(bm().enemy_team(), nullptr);
  EXPECT_EQ(bm().other_team(), nullptr);
  // The teams already exist, so making them again is refused with false.
  EXPECT_FALSE(bm().init_team());
  EXPECT_EQ(bm().my_team()->team(), team::MY_TEAM);
  EXPECT_EQ(bm().enemy_team()->team(), team::ENEMY_TEAM);
  enter_battle(scene::RAID_NIGHTCAT);
  ASSERT_NE(bm().other_team(), nullptr);
  EXPECT_EQ(bm().other_team()->team(), team::OTHER_TEAM);
  // Disposing clears the sides, which is what lets the next init_team return true again.
  EXPECT_TRUE(bm().dispose_team());
  EXPECT_EQ(bm().my_team(), nullptr);
  EXPECT_TRUE(bm().init_team());
}

TEST_F(battle_mgr_scene_test, raisers_answer_whether_anyone_listens) {
  EXPECT_FALSE(bm().dispatch_unit_dead(ns_unit::unit_enum::unit_type::SOLDIER, 2, team::MY_TEAM, {1.0f, 2.0f},
                                       {1.0f, 3.0f}, 3001));
  EXPECT_FALSE(bm().dispatch_battle_restart());
  EXPECT_FALSE(bm().dispatch_reward_make(1.0f, 2.0f));
  EXPECT_FALSE(bm().dispatch_scroll_manual_start());
  EXPECT_FALSE(bm().dispatch_scroll_manual_end());
  EXPECT_FALSE(bm().dispatch_hero_hp_gauge_refresh(nullptr));
  bm().event_unit_dead.add(this, &battle_mgr_scene_test::onDead);
  bm().event_battle_restart.add(this, &battle_mgr_scene_test::onRestart);
  EXPECT_TRUE(bm().dispatch_unit_dead(ns_unit::unit_enum::unit_type::SOLDIER, 2, team::MY_TEAM, {1.0f, 2.0f},
                                      {1.0f, 3.0f}, 3001));
  // A single id shows that the dispatch made before the listener was added is not replayed to it.
  EXPECT_EQ(heard_ids, std::vector<int>{3001});
  // The two positions passed differ only in y, 2 and 3, so 3 proves that the centre comes from the
  // second one.
  EXPECT_FLOAT_EQ(heard_pos.y, 3.0f);
  EXPECT_TRUE(bm().dispatch_battle_restart());
  EXPECT_EQ(restarts, 1);
  bm().event_unit_dead.remove(this, &battle_mgr_scene_test::onDead);
  bm().event_battle_restart.remove(this, &battle_mgr_scene_test::onRestart);
  // The forced outcome is a plain value that a reset clears.
  bm().set_dead_all_team(team::ENEMY_TEAM);
  EXPECT_EQ(bm().dead_all_team(), team::ENEMY_TEAM);
  EXPECT_TRUE(bm().reset());
  EXPECT_EQ(bm().dead_all_team(), team::NONE);
  // Rosters by side whatever the scene; the computer plays the enemy only.
  EXPECT_NE(battle_mgr::get_hero_info_mgr(team::MY_TEAM), nullptr);
  EXPECT_NE(battle_mgr::get_soldier_info_mgr(team::ENEMY_TEAM), nullptr);
  // The third side has no roster here, although a raid does make a team for it.
  EXPECT_EQ(battle_mgr::get_hero_info_mgr(team::OTHER_TEAM), nullptr);
  EXPECT_EQ(battle_mgr::get_soldier_info_mgr(team::NONE), nullptr);
  EXPECT_TRUE(battle_mgr::is_cpu(team::ENEMY_TEAM));
  EXPECT_FALSE(battle_mgr::is_cpu(team::OTHER_TEAM));
}

// Re-entering the running battle scene goes through the battle-delay bounce scene.
TEST_F(battle_mgr_scene_test, next_battle_scene_reloads_the_running_scene_through_the_bounce) {
  enter_battle(scene::DUNGEON_GATE);
  // A refused request must leave no scene reserved, so the index stays at -1.
  EXPECT_FALSE(bm().next_battle_scene(scene::LOGIN, true));
  EXPECT_EQ(bm().scene_index_reserved(), scene(-1));
  EXPECT_TRUE(bm().next_battle_scene(scene::DUNGEON_GATE, true));
  EXPECT_EQ(bm().scene_index_reserved(), scene::DUNGEON_GATE);
  // Only the departure is checked: after three frames the current scene is no longer the gate,
  // while the reserved index held the gate as the target.
  frames(3);
  EXPECT_NE(scenes().current_scene_index(), scene::DUNGEON_GATE);
}

}  // namespace
