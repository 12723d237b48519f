// The dungeons' enemy line-ups as the enemy side queues them in each dungeon scene: the dwarf one
// per call with its level by what remains and the king by its chance, the flame run of different
// bosses closed by ELIA, the gate run of normal monsters closed by a random boss, the vorun's one
// monster, and what each refuses.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "src/model/battle/objects/global_buff/global_buff_ability_mgr.h"
#include "src/model/battle/objects/global_buff/global_buff_mgr.h"
#include "src/features/dungeon/team/util_make_reserved_dungeon_dwarf.h"
#include "src/features/dungeon/team/util_make_reserved_dungeon_flame.h"
#include "src/features/dungeon/team/util_make_reserved_dungeon_gate.h"
#include "src/model/battle/unit/monster/json_data.h"
#include "src/model/battle/unit/monster/monster_mgr.h"
#include "src/model/battle/unit/monster_enum.h"
#include "src/framework/core/game_random.h"
#include "src/features/dungeon/dwarf/dungeon_dwarf_data.h"
#include "src/features/dungeon/dwarf/dungeon_dwarf_info_mgr.h"
#include "src/features/dungeon/dwarf/local_data.h"
#include "src/features/dungeon/flame/dungeon_flame_info_mgr.h"
#include "src/features/dungeon/flame/local_data.h"
#include "src/features/dungeon/gate/dungeon_gate_info_mgr.h"
#include "src/features/dungeon/gate/local_data.h"
#include "src/features/dungeon/vorun/dungeon_vorun_info_mgr.h"
#include "src/features/dungeon/vorun/local_data.h"
#include "tests/model/battle/objects/team/team_fixture.h"

namespace {

using scene = ns_scene::scene_enum::index;
using midx = ns_unit::monster::monster_enum::index;
using mtype = ns_unit::monster::monster_enum::type;

class dungeon_filler_test : public team_fixture {
 protected:
  void SetUp() override {
    team_fixture::SetUp();
    ASSERT_TRUE(ns_dungeon::dwarf::local_data::instance().load_data());
    ASSERT_TRUE(ns_dungeon::flame::local_data::instance().load_data());
    ASSERT_TRUE(ns_dungeon::gate::local_data::instance().load_data());
    ASSERT_TRUE(ns_dungeon::vorun::local_data::instance().load_data());
    reset_stores();
    game_random::instance().seed(29);
  }
  void TearDown() override {
    reset_stores();
    ns_global_buff::global_buff_ability_mgr::instance().reset();
    team_fixture::TearDown();
  }
  static void reset_stores() {
    ns_dungeon::dwarf::dungeon_dwarf_info_mgr::instance().init();
    ns_dungeon::flame::dungeon_flame_info_mgr::instance().init();
    ns_dungeon::gate::dungeon_gate_info_mgr::instance().init();
    ns_dungeon::vorun::dungeon_vorun_info_mgr::instance().init();
  }
  // A level row of one of the run tables, laid over the file's rows.
  template <class Table>
  static void lay_run_row(Table& in_table, int in_key, int in_lv, int in_count, int in_monster_lv, int in_add) {
    ns_dungeon::dungeon_run_json_data json;
    json.l = in_lv;
    json.m_c = in_count;
    json.m_l = in_monster_lv;
    json.m_l_a = in_add;
    json.r = 10;
    json.r_b = 12;
    auto row = std::make_shared<typename Table::data_ptr::element_type>();
    ASSERT_TRUE(row->load(&json));
    ASSERT_TRUE(in_table.add_data(in_key, row));
  }
  // A monster row of a type under its index.
  static void lay_monster(midx in_index, mtype in_type) {
    ns_unit::monster::json_data json;
    json.i = static_cast<int>(in_index);
    json.t = static_cast<int>(in_type);
    auto row = std::make_shared<ns_unit::monster::monster_data>();
    ASSERT_TRUE(row->load(&json));
    ASSERT_TRUE(ns_unit::monster::local_data::instance().add_data(static_cast<int>(in_index), row));
  }
  struct queued {
    int index;
    std::int64_t lv;
    bool operator==(const queued&) const = default;
  };
  static std::vector<queued> enemy_queue() {
    std::vector<queued> out;
    if (const auto* list = side(team::ENEMY_TEAM)->make_reserved_list()) {
      for (const auto& d : *list) out.push_back({d->index(), d->lv()});
    }
    return out;
  }
  static bool fill() { return side(team::ENEMY_TEAM)->make_reserved_items(true); }
  static bool fill_more() { return side(team::ENEMY_TEAM)->make_reserved_items(false); }
  // My side's team-wide dwarf-king bonus in the dwarf scene.
  static void add_king_bonus(float in_ratio) {
    const ns_ability::ability_stat_data bonus(ns_ability::ability_enum::index::DUNGEON_DWARF_KING_PROB_ADD, in_ratio,
                                              1.0f, 0.0f, 0.0f, ns_skill::skill_enum::target_type::TEAM_MY,
                                              ns_unit::stat_enum::index::NONE);
    ASSERT_TRUE(ns_global_buff::global_buff_mgr::instance().add(
        scene::DUNGEON_DWARF, ns_global_buff::global_buff_enum::part::BERSERKER, &bonus, team::MY_TEAM, -1));
  }
};

TEST_F(dungeon_filler_test, dwarfs_climb_by_what_remains_until_the_run_is_made) {
  enter_battle(scene::DUNGEON_DWARF);
  auto& store = ns_dungeon::dwarf::dungeon_dwarf_info_mgr::instance();
  store.set_select_lv(3);  // 12 dwarfs from level 60, 3 levels apart
  EXPECT_EQ(store.make_remain_count(), 12);
  ASSERT_TRUE(fill());
  for (int i = 1; i < 12; ++i) ASSERT_TRUE(fill_more()) << i;
  EXPECT_EQ(store.make_count(), 12);
  EXPECT_EQ(store.make_remain_count(), 0);
  const auto queue = enemy_queue();
  ASSERT_EQ(queue.size(), 12u);
  for (std::size_t i = 0; i < queue.size(); ++i) {
    EXPECT_EQ(queue[i].lv, 60 + 3 * static_cast<std::int64_t>(i)) << i;
    EXPECT_TRUE(queue[i].index == static_cast<int>(midx::DWARF) || queue[i].index == static_cast<int>(midx::DWARF_RED));
  }
  // The run is made: no thirteenth dwarf, and the count stays.
  EXPECT_FALSE(fill_more());
  EXPECT_EQ(store.make_count(), 12);
  // A level without a row has nothing to make.
  store.init();
  store.set_select_lv(99);
  EXPECT_EQ(store.monster_count(), -1);
  EXPECT_FALSE(fill());
  EXPECT_EQ(store.make_count(), 0);
}

TEST_F(dungeon_filler_test, the_dwarf_king_comes_by_its_chance_with_my_sides_bonus) {
  enter_battle(scene::DUNGEON_DWARF);
  auto& store = ns_dungeon::dwarf::dungeon_dwarf_info_mgr::instance();
  EXPECT_FLOAT_EQ(store.boss_prob(), 0.2f);
  // Base chance: over many runs about one dwarf in five is the king.
  int kings = 0, made = 0;
  for (int run = 0; run < 100; ++run) {
    store.set_make_count(0);
    ASSERT_TRUE(fill());
    while (fill_more()) {
    }
    for (const auto& q : enemy_queue()) kings += q.index == static_cast<int>(midx::DWARF_RED);
    made += static_cast<int>(enemy_queue().size());
  }
  EXPECT_EQ(made, 1000);
  EXPECT_GT(kings, 140);
  EXPECT_LT(kings, 260);
  // A bonus of 0.8 makes every dwarf the king.
  add_king_bonus(0.8f);
  EXPECT_FLOAT_EQ(store.boss_prob(), 1.0f);
  store.set_make_count(0);
  ASSERT_TRUE(fill());
  EXPECT_EQ(enemy_queue(), (std::vector<queued>{{static_cast<int>(midx::DWARF_RED), 1}}));
}

TEST_F(dungeon_filler_test, dwarf_levels_follow_the_row_and_refuse_non_positive_levels) {
  using ns_team::util_make_reserved_dungeon_dwarf;
  ns_dungeon::dwarf::dungeon_dwarf_data row;
  ns_dungeon::dungeon_run_json_data json;
  json.l = 1;
  json.m_c = 5;
  json.m_l = 10;
  json.m_l_a = 4;
  ASSERT_TRUE(row.load(&json));
  struct c {
    int remain;
    std::int64_t lv;
  };
  // Remaining above the count is a fresh run (no negative step); below 1 has no level.
  for (const c& k : {c{5, 10}, c{4, 14}, c{1, 26}, c{7, 10}, c{0, -1}, c{-3, -1}}) {
    EXPECT_EQ(util_make_reserved_dungeon_dwarf::get_monster_lv(&row, k.remain), k.lv) << k.remain;
  }
  EXPECT_EQ(util_make_reserved_dungeon_dwarf::get_monster_lv(nullptr, 3), -1);

  // A row whose first dwarf has no level queues nothing and counts nothing.
  enter_battle(scene::DUNGEON_DWARF);
  lay_run_row(ns_dungeon::dwarf::local_data::instance(), 50, 50, 3, 0, 0);
  auto& store = ns_dungeon::dwarf::dungeon_dwarf_info_mgr::instance();
  store.set_select_lv(50);
  EXPECT_FALSE(fill());
  EXPECT_EQ(store.make_count(), 0);
  EXPECT_EQ(side(team::ENEMY_TEAM)->make_reserved_count(), 0);
}

TEST_F(dungeon_filler_test, flame_runs_different_bosses_then_elia_at_the_level_reached) {
  for (midx boss : {midx::BOSS_MAHOM, midx::BOSS_SLIME_BIG, midx::VORUN_SNOWMAN}) lay_monster(boss, mtype::BOSS);
  lay_run_row(ns_dungeon::flame::local_data::instance(), 40, 7, 4, 30, 5);
  ns_dungeon::flame::dungeon_flame_info_mgr::instance().set_select_lv(7);
  enter_battle(scene::DUNGEON_FLAME);
  const auto bosses = ns_unit::monster::local_data::instance().get_index_list(mtype::BOSS);
  ASSERT_EQ(bosses->size(), 3u);
  std::set<std::vector<int>> orders;
  for (int run = 0; run < 30; ++run) {
    ASSERT_TRUE(fill());
    const auto queue = enemy_queue();
    ASSERT_EQ(queue.size(), 4u);
    std::set<int> kinds;
    std::vector<int> order;
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(queue[i].lv, 30 + 5 * static_cast<std::int64_t>(i));
      kinds.insert(queue[i].index);
      order.push_back(queue[i].index);
    }
    EXPECT_EQ(kinds, (std::set<int>{0, 3, 5}));
    EXPECT_EQ(queue[3], (queued{static_cast<int>(midx::ELIA), 45}));
    orders.insert(order);
  }
  EXPECT_GT(orders.size(), 1u);  // the order is drawn
  ns_team::util_make_reserved_dungeon_flame flame;
  EXPECT_EQ(flame.get_normal_index_list(4), nullptr);  // more than the table's bosses
  EXPECT_EQ(flame.get_normal_index_list(0), nullptr);
}

TEST_F(dungeon_filler_test, gate_runs_normals_that_may_repeat_then_a_random_boss) {
  lay_run_row(ns_dungeon::gate::local_data::instance(), 40, 7, 3, 20, 0);
  ns_dungeon::gate::dungeon_gate_info_mgr::instance().set_select_lv(7);
  enter_battle(scene::DUNGEON_GATE);
  const std::set<int> normals = {static_cast<int>(midx::SKELETON), static_cast<int>(midx::SKELETON_ARCHER),
                                 static_cast<int>(midx::DWARF)};
  const std::set<int> bosses = {static_cast<int>(midx::BOSS_SLIME_BIG), static_cast<int>(midx::BOSS_MAHOM)};
  bool repeated = false;
  for (int run = 0; run < 30; ++run) {
    ASSERT_TRUE(fill());
    const auto queue = enemy_queue();
    ASSERT_EQ(queue.size(), 3u);
    EXPECT_TRUE(normals.count(queue[0].index) && normals.count(queue[1].index));
    repeated = repeated || queue[0].index == queue[1].index;
    // No step: every monster at the first level; one of the table's bosses closes the run.
    EXPECT_EQ(queue[0].lv, 20);
    EXPECT_EQ(queue[1].lv, 20);
    EXPECT_TRUE(bosses.count(queue[2].index));
    EXPECT_EQ(queue[2].lv, 20);
  }
  EXPECT_TRUE(repeated);
  // The sample level 1: two normals from level 20, four apart, the boss at 28.
  ns_dungeon::gate::dungeon_gate_info_mgr::instance().set_select_lv(1);
  ASSERT_TRUE(fill());
  const auto queue = enemy_queue();
  ASSERT_EQ(queue.size(), 3u);
  EXPECT_EQ(queue[1].lv, 24);
  EXPECT_EQ(queue[2].lv, 28);
  ns_team::util_make_reserved_dungeon_gate gate;
  EXPECT_EQ(gate.get_normal_index_list(4), nullptr);  // the table holds three normals
  EXPECT_EQ(gate.get_normal_index_list(-1), nullptr);
}

TEST_F(dungeon_filler_test, run_dungeons_refuse_rows_they_cannot_make) {
  struct c {
    const char* name;
    int count, monster_lv;
  };
  auto& flame_table = ns_dungeon::flame::local_data::instance();
  auto& gate_table = ns_dungeon::gate::local_data::instance();
  int key = 60;
  for (const c& k : {c{"one monster: no normals", 1, 10}, c{"no monsters", 0, 10}, c{"level 0", 3, 0},
                     c{"negative level", 3, -5}, c{"too many for the table", 9, 10}}) {
    lay_run_row(flame_table, key, key, k.count, k.monster_lv, 1);
    lay_run_row(gate_table, key, key, k.count, k.monster_lv, 1);
    ns_dungeon::flame::dungeon_flame_info_mgr::instance().set_select_lv(key);
    ns_dungeon::gate::dungeon_gate_info_mgr::instance().set_select_lv(key);
    for (scene s : {scene::DUNGEON_FLAME, scene::DUNGEON_GATE}) {
      enter_battle(s);
      EXPECT_FALSE(fill()) << k.name << " " << static_cast<int>(s);
      EXPECT_EQ(side(team::ENEMY_TEAM)->make_reserved_count(), 0) << k.name;
    }
    ++key;
  }
  // A level without a row.
  ns_dungeon::flame::dungeon_flame_info_mgr::instance().set_select_lv(999);
  ns_dungeon::gate::dungeon_gate_info_mgr::instance().set_select_lv(0);
  for (scene s : {scene::DUNGEON_FLAME, scene::DUNGEON_GATE}) {
    enter_battle(s);
    EXPECT_FALSE(fill()) << static_cast<int>(s);
  }
}

TEST_F(dungeon_filler_test, the_vorun_dungeon_queues_its_levels_vorun) {
  enter_battle(scene::DUNGEON_VORUN);
  auto& store = ns_dungeon::vorun::dungeon_vorun_info_mgr::instance();
  struct c {
    int lv;
    bool made;
    queued q;
  };
  // Level 1 fights the SLIME theme's vorun, level 2 the NIGHT_CAT theme's; level 10 has no row.
  for (const c& k : {c{1, true, {static_cast<int>(midx::VORUN_SLIME), 50}},
                     c{2, true, {static_cast<int>(midx::VORUN_NIGHT_CAT), 100}}, c{10, false, {}}, c{0, false, {}}}) {
    store.set_select_lv(k.lv);
    EXPECT_EQ(fill(), k.made) << k.lv;
    EXPECT_EQ(enemy_queue(), k.made ? std::vector<queued>{k.q} : std::vector<queued>{}) << k.lv;
  }
  // A level whose vorun has no level cannot be fought.
  ns_dungeon::vorun::json_data json;
  json.l = 12;
  json.m_l = 0;
  auto row = std::make_shared<ns_dungeon::vorun::dungeon_vorun_data>();
  ASSERT_TRUE(row->load(&json));
  ASSERT_TRUE(ns_dungeon::vorun::local_data::instance().add_data(70, row));
  store.set_select_lv(12);
  EXPECT_FALSE(fill());
}

}  // namespace
