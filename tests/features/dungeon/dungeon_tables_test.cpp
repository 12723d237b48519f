// The four dungeon level tables as their files give them, the facade's lookups over them, the level
// each dungeon plays, the vorun of a level and the dwarf run's counters.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "src/features/dungeon/dungeon_mgr.h"
#include "src/features/dungeon/dwarf/dungeon_dwarf_info_mgr.h"
#include "src/features/dungeon/dwarf/local_data.h"
#include "src/features/dungeon/flame/local_data.h"
#include "src/features/dungeon/gate/dungeon_gate_info_mgr.h"
#include "src/features/dungeon/gate/local_data.h"
#include "src/features/dungeon/vorun/local_data.h"

namespace {

using ns_dungeon::dungeon_enum;
using midx = ns_unit::monster::monster_enum::index;

// Checks the level tables through the facade's lookups, together with the state the dwarf and gate
// stores add to them. Tables and stores are singletons shared by every test in the process, so the
// tables are loaded before each test and the two stores these tests change are reset on both sides
// of it.
class dungeon_tables_test : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed load is fatal here, so gtest skips the test body instead of running it over an
    // empty table.
    ASSERT_TRUE(ns_dungeon::dwarf::local_data::instance().load_data());
    ASSERT_TRUE(ns_dungeon::flame::local_data::instance().load_data());
    ASSERT_TRUE(ns_dungeon::gate::local_data::instance().load_data());
    ASSERT_TRUE(ns_dungeon::vorun::local_data::instance().load_data());
    ns_dungeon::dwarf::dungeon_dwarf_info_mgr::instance().init();
    ns_dungeon::gate::dungeon_gate_info_mgr::instance().init();
  }
  void TearDown() override {
    ns_dungeon::dwarf::dungeon_dwarf_info_mgr::instance().init();
    ns_dungeon::gate::dungeon_gate_info_mgr::instance().init();
  }
  static const ns_dungeon::dungeon_mgr& mgr() { return ns_dungeon::dungeon_mgr::instance(); }
};

TEST_F(dungeon_tables_test, rows_are_found_by_level_with_every_field) {
  const auto gate = mgr().get_gate_data(1);
  ASSERT_NE(gate, nullptr);
  EXPECT_EQ(gate->lv(), 1);
  EXPECT_EQ(gate->monster_count(), 3);
  EXPECT_EQ(gate->monster_lv(), 20);
  EXPECT_EQ(gate->monster_lv_add(), 4);
  // Both sides go through the same ToString, so the check doesn't depend on how a number is
  // formatted.
  EXPECT_EQ(gate->reward_normal().ToString(), lib_infinity_number::infinity_number(100).ToString());
  EXPECT_EQ(gate->reward_boss().ToString(), lib_infinity_number::infinity_number(1000).ToString());
  const auto dwarf = mgr().get_dwarf_data(3);
  ASSERT_NE(dwarf, nullptr);
  EXPECT_EQ(dwarf->monster_count(), 12);
  EXPECT_EQ(dwarf->monster_lv_add(), 3);
  ASSERT_NE(mgr().get_flame_data(2), nullptr);
  EXPECT_EQ(mgr().get_flame_data(2)->monster_lv(), 40);
  ASSERT_NE(mgr().get_vorun_data(3), nullptr);
  EXPECT_EQ(mgr().get_vorun_data(3)->monster_lv(), 150);
  // No row for a level of 0 or less or one the table lacks.
  for (int lv : {0, -1, 10, 1000}) {
    // Level 10 is the first past the vorun table, the longest of the four; the streamed level
    // names the failing case.
    EXPECT_EQ(mgr().get_dwarf_data(lv), nullptr) << lv;
    EXPECT_EQ(mgr().get_flame_data(lv), nullptr) << lv;
    EXPECT_EQ(mgr().get_gate_data(lv), nullptr) << lv;
    EXPECT_EQ(mgr().get_vorun_data(lv), nullptr) << lv;
  }
}

TEST_F(dungeon_tables_test, the_first_row_of_a_level_in_file_order_wins_and_missing_keys_read_minus_one) {
  auto& table = ns_dungeon::gate::local_data::instance();
  auto first = std::make_shared<ns_dungeon::gate::dungeon_gate_data>();
  auto later = std::make_shared<ns_dungeon::gate::dungeon_gate_data>();
  ns_dungeon::dungeon_run_json_data json = nlohmann::json::parse(R"({"l": 9, "m_c": 5})").get<ns_dungeon::dungeon_run_json_data>();
  EXPECT_EQ(json.m_l, -1);
  EXPECT_EQ(json.r_b, -1);
  ASSERT_TRUE(first->load(&json));
  // Only the monster count differs between the two rows, 5 against 8. The first row must have
  // copied its values at load, or this change would reach it too.
  json.m_c = 8;
  ASSERT_TRUE(later->load(&json));
  EXPECT_FALSE(later->load(nullptr));
  // 20 and 21 are row keys, not levels: both rows carry level 9, which the shipped gate table
  // lacks, so the lookup has just these two to choose from.
  ASSERT_TRUE(table.add_data(20, first));
  ASSERT_TRUE(table.add_data(21, later));
  EXPECT_EQ(mgr().get_gate_data(9)->monster_count(), 5);
  EXPECT_EQ(mgr().get_gate_data(9)->monster_lv(), -1);
}

TEST_F(dungeon_tables_test, each_dungeon_plays_its_selected_level_and_voruns_follow_the_chapter_themes) {
  EXPECT_EQ(mgr().get_select_lv(dungeon_enum::index::GATE), 1);
  // Gate level 4 has no row, yet it is kept: selecting a level doesn't check the table.
  ns_dungeon::gate::dungeon_gate_info_mgr::instance().set_select_lv(4);
  EXPECT_EQ(mgr().get_select_lv(dungeon_enum::index::GATE), 4);
  // END is no dungeon, so it answers -1 rather than a default level of 1.
  EXPECT_EQ(mgr().get_select_lv(dungeon_enum::index::END), -1);
  struct c {
    int lv;
    midx vorun;
  };
  // The expected values fit a cycle of twelve: 13 gives the same vorun as 1, and 22 lands on the
  // tenth place. Levels of 0 or less give NONE and don't wrap round.
  for (const c& k : {c{1, midx::VORUN_SLIME}, c{11, midx::VORUN_RUGANI}, c{12, midx::VORUN_AS}, c{13, midx::VORUN_SLIME},
                     c{22, midx::VORUN_MOLOCH}, c{0, midx::NONE}, c{-4, midx::NONE}}) {
    EXPECT_EQ(mgr().get_vorun_monster_index(k.lv), k.vorun) << k.lv;
  }
}

TEST_F(dungeon_tables_test, the_dwarf_run_counts_down_from_its_levels_monster_count) {
  auto& store = ns_dungeon::dwarf::dungeon_dwarf_info_mgr::instance();
  EXPECT_EQ(store.monster_count(), 10);
  EXPECT_EQ(store.make_remain_count(), 10);
  store.set_make_count(4);
  EXPECT_EQ(store.make_remain_count(), 6);
  // The difference isn't clamped: 10 dwarfs less 12 made is -2.
  store.set_make_count(12);
  EXPECT_EQ(store.make_remain_count(), -2);
  // Changing the level keeps the make count, so level 3 with its 12 dwarfs leaves 12 - 12 = 0.
  store.set_select_lv(3);
  EXPECT_EQ(store.make_remain_count(), 0);
  // Without a row for the level the answer is a flat -1, whatever the make count, still 12 here.
  store.set_select_lv(50);
  EXPECT_EQ(store.make_remain_count(), -1);
  store.init();
  EXPECT_EQ(store.make_count(), 0);
  EXPECT_EQ(store.select_lv(), 1);
  EXPECT_FLOAT_EQ(store.boss_prob(), 0.2f);
}

}  // namespace
