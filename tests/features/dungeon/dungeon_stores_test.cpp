// The four dungeons' progress stores over the shipped level tables, with the save kinds and the
// frame loop of the real game: the levels a store unlocks and the highest of them, a run's reward,
// the monsters left and whether it is cleared from its kill counters, the counters' refresh heard
// once a frame, a burst of unlocks written once, and the saved records read back (also the older
// forms).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "src/features/dungeon/dungeon_mgr.h"
#include "src/features/dungeon/dwarf/dungeon_dwarf_info_mgr.h"
#include "src/features/dungeon/dwarf/local_data.h"
#include "src/features/dungeon/flame/dungeon_flame_info_mgr.h"
#include "src/features/dungeon/flame/local_data.h"
#include "src/features/dungeon/gate/dungeon_gate_info_mgr.h"
#include "src/features/dungeon/gate/local_data.h"
#include "src/features/dungeon/vorun/dungeon_vorun_info_mgr.h"
#include "src/features/dungeon/vorun/local_data.h"
#include "src/framework/core/saved_items.h"
#include "src/framework/core/serializer.h"
#include "src/framework/core/serializer_codec.h"
#include "src/model/player/infinity_number_codec.h"
#include "src/services/game/timer.h"
#include "tests/model/battle/stage/stage_fixture.h"

namespace {

using number = lib_infinity_number::infinity_number;
using dwarf_store = ns_dungeon::dwarf::dungeon_dwarf_info_mgr;
using flame_store = ns_dungeon::flame::dungeon_flame_info_mgr;
using gate_store = ns_dungeon::gate::dungeon_gate_info_mgr;
using vorun_store = ns_dungeon::vorun::dungeon_vorun_info_mgr;

// The gate's record as it would read without its best run.
inline constexpr char gate_saved_name[] = "ns_dungeon.gate.dungeon_gate_info_mgr+saved_data";
using gate_levels_only = saved_items<ns_dungeon::gate::dungeon_gate_info, gate_saved_name>;

std::string shown(const std::shared_ptr<number>& in_value) { return in_value ? in_value->ToString() : "null"; }
std::string shown(std::int64_t in_value) { return number(in_value).ToString(); }

class dungeon_stores_test : public stage_fixture {
 protected:
  void SetUp() override {
    stage_fixture::SetUp();
    ASSERT_TRUE(ns_dungeon::dwarf::local_data::instance().load_data());
    ASSERT_TRUE(ns_dungeon::flame::local_data::instance().load_data());
    ASSERT_TRUE(ns_dungeon::gate::local_data::instance().load_data());
    ASSERT_TRUE(ns_dungeon::vorun::local_data::instance().load_data());
  }
  bool written(const char* in_kind) const {
    return std::filesystem::exists(dir_ / ("save_data_" + std::string(in_kind) + ".dat"));
  }
  static bool pending(ns_timer::timer_enum::type in_kind) { return ns_timer::timer::instance()->is_exist(in_kind); }

 public:
  int heard_ = 0;
  void onInfoRefresh() { ++heard_; }
};

// The shipped rows: gate 1 pays 100 a monster and 1000 for the boss; dwarf 1 has 10 dwarfs paying
// 100 (a king 1.2 times that); a vorun level whose vorun is below level 1 stays in the table (and
// cannot be entered).
TEST_F(dungeon_stores_test, the_shipped_rows_pay_as_the_runs_below) {
  const auto gate = ns_dungeon::gate::local_data::instance().get_data_using_lv(1);
  const auto dwarf = ns_dungeon::dwarf::local_data::instance().get_data_using_lv(1);
  ASSERT_TRUE(gate && dwarf);
  EXPECT_EQ(gate->reward_normal().ToString(), shown(100));
  EXPECT_EQ(gate->reward_boss().ToString(), shown(1000));
  EXPECT_EQ(dwarf->monster_count(), 10);
  EXPECT_EQ(dwarf->reward_normal().ToString(), shown(100));
  EXPECT_EQ(dwarf->reward_boss().ToString(), shown(120));
  const auto vorun = ns_dungeon::vorun::local_data::instance().get_data_using_lv(9);
  ASSERT_NE(vorun, nullptr);
  EXPECT_LT(vorun->monster_lv(), 1);
}

// The gate and flame levels 7 laid here have 10 monsters paying 100 each and 1000 for the boss
// (the shipped ones are as short as the monster table allows); dwarf 1 is the shipped 10-dwarf
// level.
TEST_F(dungeon_stores_test, a_runs_reward_monsters_left_and_clear_follow_its_kills) {
  ns_dungeon::dungeon_run_json_data ten{7, 10, 20, 1, 100, 1000};
  auto gate_row = std::make_shared<ns_dungeon::gate::dungeon_gate_data>();
  auto flame_row = std::make_shared<ns_dungeon::flame::dungeon_flame_data>();
  ASSERT_TRUE(gate_row->load(&ten) && flame_row->load(&ten));
  ASSERT_TRUE(ns_dungeon::gate::local_data::instance().add_data(70, gate_row));
  ASSERT_TRUE(ns_dungeon::flame::local_data::instance().add_data(70, flame_row));
  enum class which { GATE, FLAME, DWARF };
  const std::string zero = shown(0);
  const struct {
    which d;
    int lv, normal, boss;
    std::string reward;  // "null": counters no run can leave
    int remain;
    bool cleared;
  } rows[] = {
      {which::GATE, 7, 9, 1, shown(1900), 0, true},  {which::GATE, 7, 11, 0, "null", -1, false},
      {which::GATE, 7, 0, 2, "null", 8, true},       {which::GATE, 7, 10, 0, shown(1000), 0, false},
      {which::GATE, 8, 3, 1, zero, -1, true},        {which::FLAME, 7, 0, 2, "null", 8, true},
      {which::FLAME, 7, 4, 0, shown(400), 6, false}, {which::FLAME, 7, 4, 1, shown(1400), 5, true},
      {which::DWARF, 1, 7, 2, shown(940), 1, false}, {which::DWARF, 1, 8, 2, shown(1040), 0, true},
      {which::DWARF, 1, 9, 2, "null", -1, true},     {which::DWARF, 1, 0, 0, zero, 10, false},
      {which::DWARF, 9, 3, 0, zero, -1, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(r.d) << " lv " << r.lv << ": " << r.normal << "+" << r.boss);
    auto check = [&](auto& store) {
      store.init();
      store.set_select_lv(r.lv);
      store.set_normal_kill_count(r.normal);
      store.set_boss_kill_count(r.boss);
      EXPECT_EQ(store.total_kill_count(), r.normal + r.boss);
      EXPECT_EQ(shown(store.reward_current()), r.reward);
      EXPECT_EQ(store.monster_remain_count(), r.remain);
      EXPECT_EQ(store.is_clear_game(), r.cleared);
    };
    switch (r.d) {
      case which::GATE:
        check(gate_store::instance());
        break;
      case which::FLAME:
        check(flame_store::instance());
        break;
      case which::DWARF:
        check(dwarf_store::instance());
        break;
    }
  }
  // The vorun run is one kill.
  vorun_store& vorun = vorun_store::instance();
  EXPECT_EQ(vorun.monster_remain_count(), 1);
  EXPECT_FALSE(vorun.is_clear_game());
  vorun.set_kill_count(1);
  EXPECT_EQ(vorun.monster_remain_count(), 0);
  EXPECT_TRUE(vorun.is_clear_game());
}

// A new run zeroes the counters (the dwarfs made too) and keeps the level and the unlocks; the
// counters' changes of one frame are heard once, a frame later.
TEST_F(dungeon_stores_test, a_new_run_starts_from_nothing_and_a_frames_changes_are_heard_once) {
  ns_dungeon::dungeon_mgr::instance().event_info_refresh.add(this, &dungeon_stores_test::onInfoRefresh);
  dwarf_store& dwarf = dwarf_store::instance();
  ASSERT_TRUE(dwarf.add_item(1));
  dwarf.set_select_lv(1);
  dwarf.set_make_count(6);
  dwarf.set_normal_kill_count(4);
  dwarf.set_boss_kill_count(1);
  EXPECT_EQ(dwarf.make_remain_count(), 4);
  EXPECT_EQ(heard_, 0);
  frames(1);
  EXPECT_EQ(heard_, 1);
  frames(3);
  EXPECT_EQ(heard_, 1);

  EXPECT_TRUE(dwarf.reset_game_info());
  EXPECT_EQ(dwarf.total_kill_count(), 0);
  EXPECT_EQ(dwarf.make_remain_count(), 10);
  EXPECT_EQ(dwarf.count(), 1);
  gate_store::instance().set_boss_kill_count(1);
  EXPECT_TRUE(gate_store::instance().reset_game_info());
  EXPECT_EQ(gate_store::instance().boss_kill_count(), 0);
  vorun_store::instance().set_kill_count(1);
  EXPECT_TRUE(vorun_store::instance().reset_game_info());
  EXPECT_EQ(vorun_store::instance().kill_count(), 0);
  frames(1);
  EXPECT_EQ(heard_, 2);
  ns_dungeon::dungeon_mgr::instance().event_info_refresh.remove(this, &dungeon_stores_test::onInfoRefresh);
}

template <class Store>
class dungeon_store_levels_test : public dungeon_stores_test {};
using stores = ::testing::Types<dwarf_store, flame_store, gate_store, vorun_store>;
TYPED_TEST_SUITE(dungeon_store_levels_test, stores);

// Each shipped table but the vorun's ends at level 3, the vorun's at 9.
TYPED_TEST(dungeon_store_levels_test, only_levels_with_a_row_unlock_once_each_and_the_highest_counts) {
  TypeParam& store = TypeParam::instance();
  const int past_top = std::is_same_v<TypeParam, vorun_store> ? 10 : 4;
  EXPECT_EQ(store.last_lv(), 1);
  EXPECT_TRUE(store.index_list().empty());
  EXPECT_EQ(store.select_lv(), 1);
  EXPECT_EQ(store.get_item(1), nullptr);

  EXPECT_TRUE(store.add_item(1));
  EXPECT_FALSE(store.add_item(1));
  EXPECT_FALSE(store.add_item(0));
  EXPECT_FALSE(store.add_item(-2));
  EXPECT_FALSE(store.add_item(past_top));
  EXPECT_TRUE(store.add_item(3));
  EXPECT_TRUE(store.add_item(2));
  EXPECT_EQ(store.index_list(), (std::vector<std::int32_t>{1, 3, 2}));
  EXPECT_EQ(store.count(), 3);
  EXPECT_EQ(store.last_lv(), 3);
  ASSERT_NE(store.get_item(3), nullptr);
  EXPECT_EQ(store.get_item(3)->lv, 3);
  EXPECT_EQ(store.get_item(0), nullptr);

  // The saved record reads back; the level being played is not part of it.
  const std::vector<std::uint8_t> bytes = store.save_to_data();
  store.set_select_lv(2);
  store.init();
  EXPECT_EQ(store.select_lv(), 1);
  EXPECT_EQ(store.last_lv(), 1);
  store.set_select_lv(2);
  ASSERT_TRUE(store.load_from_data(bytes));
  EXPECT_EQ(store.index_list(), (std::vector<std::int32_t>{1, 3, 2}));
  EXPECT_EQ(store.select_lv(), 2);
  EXPECT_FALSE(store.load_from_data({}));
  EXPECT_EQ(store.count(), 3);
}

// Three unlocks within half a second write the kind once, half a second after the last; the
// gate's best run is kept as a copy and saved the same way.
TEST_F(dungeon_stores_test, a_burst_of_unlocks_is_written_once) {
  using timer = ns_timer::timer_enum::type;
  ns_timer::timer::instance()->remove_items(timer::SAVE_DELAY_DUNGEON_FLAME);
  std::filesystem::remove(dir_ / "save_data_dungeon_flame.dat");
  flame_store& flame = flame_store::instance();
  ASSERT_TRUE(flame.add_item(1));
  frames(10);
  ASSERT_TRUE(flame.add_item(2));
  frames(10);
  ASSERT_TRUE(flame.add_item(3));
  frames(20);
  EXPECT_FALSE(written("dungeon_flame"));
  EXPECT_TRUE(pending(timer::SAVE_DELAY_DUNGEON_FLAME));
  frames(15);
  EXPECT_TRUE(written("dungeon_flame"));
  EXPECT_FALSE(pending(timer::SAVE_DELAY_DUNGEON_FLAME));
  EXPECT_FALSE(flame.add_item(3));
  EXPECT_FALSE(pending(timer::SAVE_DELAY_DUNGEON_FLAME));

  gate_store& gate = gate_store::instance();
  ns_timer::timer::instance()->remove_items(timer::SAVE_DELAY_DUNGEON_GATE);
  EXPECT_FALSE(gate.set_reward_best(nullptr));
  EXPECT_FALSE(pending(timer::SAVE_DELAY_DUNGEON_GATE));
  number best(1900);
  ASSERT_TRUE(gate.set_reward_best(&best));
  best.add(5, true);
  EXPECT_EQ(gate.reward_best().ToString(), shown(1900));
  EXPECT_TRUE(pending(timer::SAVE_DELAY_DUNGEON_GATE));
}

// The gate's record carries its best run; one written without it reads back with a best of 0
// and its levels.
TEST_F(dungeon_stores_test, the_gate_record_keeps_its_best_and_reads_one_without_it) {
  gate_store& gate = gate_store::instance();
  ASSERT_TRUE(gate.add_item(1));
  number best(1900);
  ASSERT_TRUE(gate.set_reward_best(&best));
  const std::vector<std::uint8_t> bytes = gate.save_to_data();
  gate.init();
  EXPECT_EQ(gate.reward_best().ToString(), shown(0));
  ASSERT_TRUE(gate.load_from_data(bytes));
  EXPECT_EQ(gate.reward_best().ToString(), shown(1900));

  gate_levels_only older;
  for (int lv : {1, 2}) {
    auto level = std::make_shared<ns_dungeon::gate::dungeon_gate_info>();
    level->lv = lv;
    older.items.add(lv, level);
  }
  ASSERT_TRUE(gate.load_from_data(serializer::ObjectToByteArraySerialize(older)));
  EXPECT_EQ(gate.reward_best().ToString(), shown(0));
  EXPECT_EQ(gate.last_lv(), 2);
}

}  // namespace
