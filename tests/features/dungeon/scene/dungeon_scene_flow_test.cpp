// The four dungeon runs as their scenes play them: the states from SETTING to RESULT with one key
// spent when the battle begins, the play counted, the run ended by the clock, and the automatic
// re-entry.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "src/features/mission/mission/mission_info_mgr.h"
#include "src/model/player/record_info_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "tests/features/dungeon/scene/dungeon_scene_fixture.h"

namespace tw_dungeon_scene {
namespace {

using popup = ns_popup::popup_enum::index;

class dungeon_scene_flow_test : public dungeon_scene_fixture {
 protected:
  static std::string names(const std::vector<state>& in_states) {
    std::ostringstream out;
    for (state s : in_states) out << ns_scene_dungeon::dungeon_state_type_names.name(s) << " ";
    return out.str();
  }
  static bool is_clear_game(dungeon in_dungeon) {
    switch (in_dungeon) {
      case dungeon::DWARF: return ns_dungeon::dwarf::dungeon_dwarf_info_mgr::instance().is_clear_game();
      case dungeon::FLAME: return ns_dungeon::flame::dungeon_flame_info_mgr::instance().is_clear_game();
      case dungeon::GATE: return ns_dungeon::gate::dungeon_gate_info_mgr::instance().is_clear_game();
      case dungeon::VORUN: return ns_dungeon::vorun::dungeon_vorun_info_mgr::instance().is_clear_game();
      default: return false;
    }
  }
  static int last_lv(dungeon in_dungeon) { return ns_dungeon::dungeon_mgr::instance().get_last_lv(in_dungeon); }
  static std::int64_t play_record(dungeon in_dungeon) {
    const ns_record::record_info_mgr& r = ns_record::record_info_mgr::instance();
    switch (in_dungeon) {
      case dungeon::DWARF: return r.play_dungeon_dwarf();
      case dungeon::FLAME: return r.play_dungeon_flame();
      case dungeon::VORUN: return r.play_dungeon_vorun();
      default: return 0;
    }
  }
};

// Level 1 of each dungeon against the starter party's copied deck: the first game of the scene
// walks in over the chapter change (nested in the frames the brain shows), the dwarfs come at once
// while the others' line-up is made over frames, READY lasts one update, the key goes when BATTLE
// begins, and the cleared run shows its result one second later with the next level unlocked.
TEST_F(dungeon_scene_flow_test, each_dungeon_runs_from_setting_to_result_and_spends_one_key_at_battle) {
  const struct {
    dungeon d;
    const char* first_frames;
    std::int64_t record_add;
  } rows[] = {
      {dungeon::DWARF, "NONE MAKE_MY_TEAM READY BATTLE ", 1},
      {dungeon::FLAME, "NONE MAKE_MY_TEAM MAKE_ENEMY_TEAM READY BATTLE ", 1},
      {dungeon::GATE, "NONE MAKE_MY_TEAM MAKE_ENEMY_TEAM READY BATTLE ", 0},
      {dungeon::VORUN, "NONE MAKE_MY_TEAM MAKE_ENEMY_TEAM READY BATTLE ", 1},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.d));
    TearDown();
    SetUp();
    run_->seen.clear();
    ASSERT_TRUE(enter(r.d, 1));
    const std::int64_t records = play_record(r.d);
    const std::int64_t plays = ns_mission::mission::mission_info_mgr::instance().get_value(
        ns_mission::mission::mission_enum::index::PLAY_DUNGEON);
    ASSERT_TRUE(run_until([&] { return current() == state::BATTLE; }, 30 * 30)) << names(run_->seen);
    EXPECT_EQ(names(run_->seen), r.first_frames);
    EXPECT_EQ(keys(), 4);
    EXPECT_EQ(play_record(r.d), records + r.record_add);
    EXPECT_EQ(ns_mission::mission::mission_info_mgr::instance().get_value(
                  ns_mission::mission::mission_enum::index::PLAY_DUNGEON),
              plays + 1);
    EXPECT_GT(alive_enemies(), 0);
    // The fight ends by the wipe-out, and one second of unscaled time later RESULT is up.
    ASSERT_TRUE(run_until([&] { return current() != state::BATTLE; }, 30 * 70)) << names(run_->seen);
    EXPECT_EQ(current(), state::CLEAR) << names(run_->seen);
    EXPECT_TRUE(is_clear_game(r.d));
    EXPECT_GT(controller()->enemy_kill_count(), 0);
    EXPECT_EQ(alive_enemies(), 0);
    int frames = 0;
    ASSERT_TRUE(run_until([&] { ++frames; return current() == state::RESULT; }, 60));
    EXPECT_EQ(frames, 30);
    EXPECT_EQ(keys(), 4);
    EXPECT_EQ(last_lv(r.d), 2);
    const popup result = ns_scene_dungeon::dungeon_run::def(r.d).result;
    EXPECT_TRUE(run_until([&] { return ns_popup::popup_mgr::instance().is_show(result); }, 60));
  }
}

// With the auto switch on, a cleared run enters again by itself one second after CLEAR, at the
// level it just unlocked, without showing RESULT, and spends another key at its BATTLE; with no key
// left the re-entry is refused quietly and RESULT shows.
TEST_F(dungeon_scene_flow_test, a_cleared_run_enters_again_at_the_last_level_while_the_switch_is_on) {
  ASSERT_TRUE(headless_dungeon::open_dwarf());
  ASSERT_TRUE(enter(dungeon::DWARF, 1, 2));
  ns_dungeon::dungeon_mgr::instance().set_is_enter_auto(true);
  auto& store = ns_dungeon::dwarf::dungeon_dwarf_info_mgr::instance();
  ASSERT_TRUE(run_until([&] { return current() == state::CLEAR; }, 30 * 90)) << names(run_->seen);
  EXPECT_EQ(keys(), 1);
  run_->seen.clear();
  ASSERT_TRUE(run_until([&] { return current() == state::BATTLE; }, 30 * 30)) << names(run_->seen);
  EXPECT_EQ(names(run_->seen), "CLEAR READY BATTLE ");
  EXPECT_EQ(store.select_lv(), 2);
  EXPECT_EQ(keys(), 0);
  EXPECT_FALSE(ns_popup::popup_mgr::instance().is_show(popup::DUNGEON_RESULT_DWARF));
  // The second run (no key left for a third) shows its result.
  ASSERT_TRUE(run_until([&] { return current() == state::RESULT; }, 30 * 90)) << names(run_->seen);
  EXPECT_EQ(store.select_lv(), 2);
}

}  // namespace
}  // namespace tw_dungeon_scene
