// The gacha levels: a track's level from its lifetime draw count, the draws each level needs, and
// the level rewards taken one level a call on the shared soldier track.
#include "src/features/pick/pick_level.h"

#include <gtest/gtest.h>

#include "src/features/pick/local_data.h"
#include "src/features/pick/pick_info_mgr.h"
#include "src/model/battle/unit/soldier/local_data.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/model/player/record_info_mgr.h"
#include "src/model/player/reward_mgr.h"
#include "src/services/game/game_mgr.h"
#include "tests/model/player/player_fixture.h"

namespace {

using kind = ns_pick::pick_enum::index;

// The handler is a plain function and carries no state of its own, so the kinds it receives are
// kept here in arrival order. A test clears the list before it subscribes.
std::vector<kind> g_refreshed;
void on_refresh(kind in_kind) { g_refreshed.push_back(in_kind); }

// The rows sit on both sides of a threshold: 99 soldier draws are still level 1, while 100 are
// already level 2. A level therefore includes its start and excludes its next bound.
TEST(pick_level_test, levels_follow_the_draw_totals_of_each_track) {
  const struct {
    kind k;
    std::int64_t count;
    int lv;
    // Lifetime count at which the level begins, so the second soldier level starts at 100, not at
    // 0.
    std::int64_t start;
    std::int64_t next;
  } rows[] = {
      {kind::SOLDIER, 0, 1, 0, 100},
      {kind::SOLDIER, 99, 1, 0, 100},
      {kind::SOLDIER, 100, 2, 100, 400},
      {kind::SOLDIER, 87399, 9, 57400, 87400},
      // A full track keeps level 9's window, so its bar reads full.
      {kind::SOLDIER, 87400, 10, 57400, 87400},
      {kind::SOLDIER_FREE, 1000000, 10, 57400, 87400},
      {kind::EQUIPMENT_WEAPON, 6399, 4, 1400, 6400},
      {kind::EQUIPMENT_WEAPON, 6400, 5, 6400, 16400},
      {kind::EQUIPMENT_ACC_FREE, 6400, 5, 6400, 16400},
      {kind::EQUIPMENT_ACC, 126400, 10, 86400, 126400},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(row.k) << " at " << row.count);
    const auto level = ns_pick::make_level_data(row.k, row.count);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->lv(), row.lv);
    EXPECT_EQ(level->start_exp(), row.start);
    EXPECT_EQ(level->next_exp(), row.next);
    // The current value is the raw lifetime count, not the progress inside the level: at 87399 it
    // is 87399, not 87399 - 57400 = 29999. A bar has to subtract the start itself.
    EXPECT_EQ(level->current_exp(), row.count);
  }
  // A negative count gives no level data at all instead of being raised to level 1.
  EXPECT_EQ(ns_pick::make_level_data(kind::SOLDIER, -1), nullptr);
  // These kinds have no level track. Even a valid count yields null, yet get_lv still answers 1,
  // so a level of 1 does not prove that a kind has levels; the -1 from get_need_count does.
  for (kind k : {kind::TROPHY, kind::TROPHY_FREE, kind::SOLDIER_STAR_5, kind::TROPHY_STAR_5, kind::SOLDIER_STAR_4}) {
    SCOPED_TRACE(static_cast<int>(k));
    EXPECT_EQ(ns_pick::make_level_data(k, 500), nullptr);
    EXPECT_EQ(ns_pick::get_lv(k), 1);
    EXPECT_EQ(ns_pick::get_need_count(k, 1), -1);
    EXPECT_EQ(ns_pick::get_lv_max(k), -1);
    EXPECT_EQ(ns_pick::get_lv_reward(k, 2), nullptr);
  }
  // The need is the width of one level, not a running total: weapon level 4 spans 1400 to 6400, so
  // it needs 5000. Free kinds answer with the same widths.
  EXPECT_EQ(ns_pick::get_need_count(kind::SOLDIER_FREE, 4), 3000);
  EXPECT_EQ(ns_pick::get_need_count(kind::EQUIPMENT_WEAPON_FREE, 4), 5000);
  // Level 10 is the last, so there is no next level to count towards and the answer is -1.
  EXPECT_EQ(ns_pick::get_need_count(kind::SOLDIER, 10), -1);
  EXPECT_EQ(ns_pick::get_lv_max(kind::SOLDIER_FREE), -1);
}

// Reward tests need real tables: they are registered, then loaded, then the pick store is
// initialised. A failed assertion in SetUp makes GoogleTest skip the test body, so no test runs on
// half-loaded data.
class pick_level_reward_test : public player_fixture {
 protected:
  void SetUp() override {
    player_fixture::SetUp();
    tenthwave::composition_root::register_tables();
    ASSERT_TRUE(game_mgr::instance().load_json_data());
    ns_pick::pick_info_mgr::instance().init();
    // The sample soldier table stops before JOE, the level 4 reward: a row of its own here.
    ns_unit::soldier::json_data joe;
    joe.i = static_cast<int>(ns_unit::soldier::soldier_enum::index::JOE);
    joe.n = "SOLDIER_NAME_LENA";
    auto row = std::make_shared<ns_unit::soldier::soldier_data>();
    row->set_base_info(&joe);
    ns_unit::soldier::local_data::instance().add_data(joe.i, row);
  }
};

// 1400 draws put the track at level 4 while the taken level is still 1, which leaves the rewards
// of levels 2, 3 and 4 open. Each call must hand out the lowest one left.
TEST_F(pick_level_reward_test, the_soldier_track_gives_one_level_a_call_through_either_kind) {
  using soldier = ns_unit::soldier::soldier_enum::index;
  using ns_unit::soldier::soldier_info_mgr;
  const auto team = ns_unit::soldier::soldier_info_mgr::team_type::MY_TEAM;
  auto& store = ns_pick::pick_info_mgr::instance();
  // The total adds the taken levels of the soldier, weapon and accessory tracks, each starting at
  // 1.
  EXPECT_EQ(store.total_lv(), 3);
  g_refreshed.clear();
  store.event_refresh.add(&on_refresh);
  ns_record::record_info_mgr::instance().set_pick_normal_soldier_count(1400);  // level 4
  // The free twin names no reward of its own, yet takes the soldier track's.
  EXPECT_EQ(ns_pick::get_lv_reward(kind::SOLDIER_FREE, 3), nullptr);
  // Listed in call order. The last call goes through the free kind and must continue at level 4
  // rather than begin again at level 2, which shows that both kinds advance one counter.
  const struct {
    kind k;
    soldier granted;
  } rows[] = {{kind::SOLDIER, soldier::NOAH}, {kind::SOLDIER, soldier::MUMU}, {kind::SOLDIER_FREE, soldier::JOE}};
  int taken = 1;
  for (const auto& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.granted));
    // The soldier must be absent before the call; otherwise finding it afterwards would not show
    // that this call granted it.
    EXPECT_EQ(soldier_info_mgr::get_item(team, row.granted), nullptr);
    ASSERT_TRUE(store.take_lv_reward(row.k));
    EXPECT_NE(soldier_info_mgr::get_item(team, row.granted), nullptr);
    ++taken;
    EXPECT_EQ(ns_pick::get_reward_take_lv(kind::SOLDIER), taken);
    EXPECT_EQ(ns_pick::get_reward_take_lv(kind::SOLDIER_FREE), taken);
  }
  // The taken level has caught up with the track's level 4, so neither kind has anything left to
  // give.
  EXPECT_FALSE(store.take_lv_reward(kind::SOLDIER));
  EXPECT_FALSE(store.take_lv_reward(kind::SOLDIER_FREE));
  EXPECT_EQ(store.take_reward_lv_soldier(), 4);
  // Three takes in one frame raise one refresh, a frame later, carrying the last kind.
  EXPECT_TRUE(g_refreshed.empty());
  frames(2);
  EXPECT_EQ(g_refreshed, std::vector<kind>{kind::SOLDIER_FREE});
  store.event_refresh.remove(&on_refresh);
  // The other tracks and kinds are untouched and refuse.
  EXPECT_EQ(store.take_reward_lv_weapon(), 1);
  EXPECT_FALSE(store.take_lv_reward(kind::EQUIPMENT_WEAPON));
  EXPECT_FALSE(store.take_lv_reward(kind::TROPHY));
  // A kind without levels and a level below 1 are both refused.
  EXPECT_FALSE(store.set_lv(kind::TROPHY, 2));
  EXPECT_FALSE(store.set_lv(kind::SOLDIER, 0));
  // 4 for soldiers plus 1 each for weapons and accessories: the refused calls above changed
  // nothing.
  EXPECT_EQ(store.total_lv(), 6);
}

// The same type order leads to different rows by type: order 5 is index 5 for weapons and 35 for
// accessories.
TEST_F(pick_level_reward_test, the_equipment_tracks_reward_the_row_of_their_type_and_order) {
  const struct {
    kind k;
    int lv;
    int index;  // the shipped row of that type with type order 5 (level 2) or 25 (level 10)
  } rows[] = {{kind::EQUIPMENT_WEAPON, 2, 5},
              {kind::EQUIPMENT_WEAPON, 10, 25},
              {kind::EQUIPMENT_ACC, 2, 35},
              {kind::EQUIPMENT_ACC, 10, 55}};
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(row.k) << " lv " << row.lv);
    // The lookup depends on kind and level alone; no draws have been recorded at this point.
    const auto reward = ns_pick::get_lv_reward(row.k, row.lv);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->type(), ns_reward::reward_enum::type::EQUIPMENT);
    EXPECT_EQ(reward->index(), row.index);
    EXPECT_EQ(reward->value(), 1);
  }
  // Level 1 is where a track begins, so it carries no reward.
  EXPECT_EQ(ns_pick::get_lv_reward(kind::EQUIPMENT_WEAPON, 1), nullptr);
  EXPECT_EQ(ns_pick::get_lv_reward(kind::EQUIPMENT_WEAPON_FREE, 2), nullptr);
  // The free twin takes its track's reward.
  auto& store = ns_pick::pick_info_mgr::instance();
  // 100 draws reach level 2, so exactly one reward is open. Once the free kind has taken it, the
  // other kind finds none.
  ns_record::record_info_mgr::instance().set_pick_normal_equipment_acc_count(100);
  EXPECT_TRUE(store.take_lv_reward(kind::EQUIPMENT_ACC_FREE));
  EXPECT_EQ(store.take_reward_lv_acc(), 2);
  EXPECT_FALSE(store.take_lv_reward(kind::EQUIPMENT_ACC));
  EXPECT_EQ(store.take_reward_lv_weapon(), 1);
}

TEST_F(pick_level_reward_test, a_refused_grant_keeps_the_taken_level) {
  // The roster refuses SCARLET, the level 5 reward.
  struct refusing_roster final : ns_reward::reward_taker {
    ns_reward::reward_enum::type type() const override { return ns_reward::reward_enum::type::SOLDIER; }
    // Both the check and the grant refuse, so the test holds whichever of them the store consults.
    bool can_take(std::span<const grant>) const override { return false; }
    bool take(int, std::int64_t, const number*, bool) override { return false; }
    std::string str_name(int) const override { return std::string(); }
    engine::sprites::sprite_ptr get_pic(int) const override { return nullptr; }
  } refusing;
  auto* take = ns_reward::reward_mgr::instance().take_util();
  take->set_taker(ns_reward::reward_enum::type::SOLDIER, &refusing);
  auto& store = ns_pick::pick_info_mgr::instance();
  // 4400 draws reach level 5, and setting the taken level to 4 leaves the level 5 reward as the
  // only open one.
  ns_record::record_info_mgr::instance().set_pick_normal_soldier_count(4400);
  ASSERT_TRUE(store.set_lv(kind::SOLDIER, 4));
  EXPECT_FALSE(store.take_lv_reward(kind::SOLDIER));
  // The taken level may move only after a successful grant; advancing it on a refusal would lose
  // the reward for good.
  EXPECT_EQ(store.take_reward_lv_soldier(), 4);
  take->set_taker(ns_reward::reward_enum::type::SOLDIER, nullptr);
}

// Kinds are used as positions in the table, so a row inserted out of order would shift the ones
// after it. NONE and END are not rows and give null.
TEST_F(pick_level_reward_test, the_table_lists_every_kind_at_its_position) {
  const auto& table = ns_pick::local_data::instance();
  for (int i = 0; i < static_cast<int>(kind::END); ++i) {
    SCOPED_TRACE(i);
    const auto row = table.get_data(static_cast<kind>(i));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(static_cast<int>(row->index), i);
    EXPECT_FALSE(row->name_lang.empty());
  }
  EXPECT_EQ(table.get_data(kind::NONE), nullptr);
  EXPECT_EQ(table.get_data(kind::END), nullptr);
}

}  // namespace
