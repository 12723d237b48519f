// Draw lists over the shipped tables: a seeded run of many draws lands on each star as often as
// the odds say, and every reward the pick levels give can be granted.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "src/features/pick/pick_level.h"
#include "src/features/pick/pick_list.h"
#include "src/features/pick/pick_odds.h"
#include "src/framework/core/game_random.h"
#include "src/model/battle/unit/soldier/local_data.h"
#include "src/model/player/record_info_mgr.h"
#include "src/model/player/reward_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "tests/services/app/app_fixture.h"

namespace {

using kind = ns_pick::pick_enum::index;

class pick_list_test : public app_fixture {
 protected:
  void SetUp() override {
    app_fixture::SetUp();
    game_info_mgr::instance().load_lang_type(lang_enum::lang_type::ENG, false, false);
    ASSERT_TRUE(game_mgr::instance().load_json_data());
  }
};

// 100,000 soldiers at levels 1 and 10: each star's share lies within five standard deviations of
// its binomial count (sqrt(n p (1 - p))), about 0.8 percentage points for the 40 % star and 0.16
// for the 1 % star; a seeded run, so the test repeats exactly, and a wrong column fails by far more.
TEST_F(pick_list_test, a_seeded_run_of_soldier_draws_follows_the_level_odds_per_star) {
  constexpr int DRAWS = 100000;
  struct row {
    std::int64_t draws_before;
    int lv;
  };
  for (const row& r : {row{0, 1}, row{87400, 10}}) {
    SCOPED_TRACE(r.lv);
    ns_record::record_info_mgr::instance().set_pick_normal_soldier_count(r.draws_before);
    ASSERT_EQ(ns_pick::get_lv(kind::SOLDIER), r.lv);
    game_random::instance().seed(20270101);
    const auto list = ns_pick::make_pick_list(kind::SOLDIER, DRAWS);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(static_cast<int>(list->rewards.size()), DRAWS);
    std::array<int, 6> stars{};
    for (const auto& item : list->rewards) {
      const auto soldier = ns_unit::soldier::local_data::instance().get_data_using_index(item->index());
      ASSERT_NE(soldier, nullptr);
      ASSERT_TRUE(soldier->pick_enable);
      ++stars[static_cast<std::size_t>(soldier->star)];
    }
    const auto table = ns_pick::make_soldier_prob_list(kind::SOLDIER, r.lv);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->size(), 5u);
    for (const auto& entry : *table) {
      const double p = entry->prob();
      const double sigma = std::sqrt(DRAWS * p * (1.0 - p));
      EXPECT_NEAR(stars[static_cast<std::size_t>(entry->star())], DRAWS * p, 5.0 * sigma) << "star " << entry->star();
    }
  }
}

TEST_F(pick_list_test, every_level_reward_of_the_shipped_tables_can_be_granted) {
  const auto* take = ns_reward::reward_mgr::instance().take_util();
  ASSERT_NE(take, nullptr);
  int checked = 0;
  for (kind k : {kind::SOLDIER, kind::EQUIPMENT_WEAPON, kind::EQUIPMENT_ACC}) {
    for (int lv = 2; lv <= ns_pick::PICK_LV_MAX; ++lv) {
      SCOPED_TRACE(std::to_string(static_cast<int>(k)) + " lv " + std::to_string(lv));
      const auto reward = ns_pick::get_lv_reward(k, lv);
      ASSERT_NE(reward, nullptr);
      EXPECT_TRUE(take->can_take(reward.get()));
      ++checked;
    }
  }
  EXPECT_EQ(checked, 27);
}

// Every star of the soldier table has a candidate, so no shipped soldier draw fails for want of one.
TEST_F(pick_list_test, every_star_has_a_pick_enabled_soldier) {
  for (int star = 1; star <= 5; ++star) {
    const auto rows = ns_unit::soldier::local_data::instance().get_pick_enable_data_list(star);
    ASSERT_NE(rows, nullptr);
    EXPECT_FALSE(rows->empty()) << star;
  }
}

}  // namespace
