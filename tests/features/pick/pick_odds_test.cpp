// The gacha's odds: the weights of each kind by level, the rows a table keeps, the equipment star
// roll, and every table the game draws from summing to 1 within a float's rounding (so the draw's
// past-the-end fallback only ever covers rounding).
#include "src/features/pick/pick_odds.h"

#include <gtest/gtest.h>

#include <vector>

#include "src/features/awakening_ability/awakening_ability_enum.h"

namespace {

using kind = ns_pick::pick_enum::index;
using rtype = ns_reward::reward_enum::type;

// A null table becomes an empty vector, so callers can compare or sum without a check of their
// own.
std::vector<float> weights(const std::shared_ptr<ns_pick::prob_table>& in_table) {
  std::vector<float> out;
  if (in_table) {
    for (const auto& row : *in_table) out.push_back(row->prob());
  }
  return out;
}

// Expected tables hold only the stars a kind can draw: SOLDIER_STAR_4 has two rows, starting at
// star 4. Trophies have one table for all the levels they are asked at, so level 7 is as good as
// another.
TEST(pick_odds_test, each_kind_rolls_its_own_table_at_its_level) {
  const struct {
    kind k;
    int lv;
    rtype type;
    int first_star;
    std::vector<float> probs;
  } rows[] = {
      {kind::SOLDIER, 1, rtype::SOLDIER, 1, {0.4f, 0.32f, 0.2f, 0.07f, 0.01f}},
      {kind::SOLDIER_FREE, 10, rtype::SOLDIER, 1, {0.22f, 0.23f, 0.38f, 0.115f, 0.055f}},
      {kind::SOLDIER_STAR_4, 1, rtype::SOLDIER, 4, {0.75f, 0.25f}},
      {kind::EQUIPMENT_WEAPON, 1, rtype::EQUIPMENT, 0, {0.6858f, 0.255f, 0.054f, 0.005149f, 0.00005f, 0.000001f}},
      {kind::EQUIPMENT_ACC_FREE, 10, rtype::EQUIPMENT, 0, {0.0001f, 0.005f, 0.0949f, 0.8285f, 0.07f, 0.0015f}},
      {kind::TROPHY_FREE, 7, rtype::TROPHY, 1, {0.4f, 0.32f, 0.2f, 0.07f, 0.01f}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(row.k) << " lv " << row.lv);
    const auto table = ns_pick::make_prob_list(row.k, row.lv);
    ASSERT_NE(table, nullptr);
    // Exact float equality is intended: the weights must be these single-precision values, not
    // results of a calculation that could round differently.
    EXPECT_EQ(weights(table), row.probs);
    for (std::size_t i = 0; i < table->size(); ++i) {
      EXPECT_EQ((*table)[i]->type(), row.type);
      // Stars run upwards without gaps from the first: row 1 of a table that starts at star 4 is
      // star 5.
      EXPECT_EQ((*table)[i]->star(), row.first_star + static_cast<int>(i));
    }
  }
  // Out-of-range levels and the kinds that roll no table.
  EXPECT_EQ(ns_pick::make_prob_list(kind::SOLDIER, 0), nullptr);
  EXPECT_EQ(ns_pick::make_prob_list(kind::EQUIPMENT_WEAPON, 11), nullptr);
  EXPECT_EQ(ns_pick::make_prob_list(kind::SOLDIER_STAR_5, 1), nullptr);
  EXPECT_EQ(ns_pick::make_prob_list(kind::TROPHY_STAR_5, 1), nullptr);
  EXPECT_EQ(ns_pick::make_prob_list(kind::NONE, 1), nullptr);
  // The builders for one type reject kinds of another type with null instead of falling back to a
  // default table.
  EXPECT_EQ(ns_pick::make_soldier_prob_list(kind::TROPHY, 1), nullptr);
  EXPECT_EQ(ns_pick::make_trophy_prob_list(kind::SOLDIER), nullptr);
}

// Shares are laid out from star 5 downwards and exclude their upper bound: 0.0999 is star 5, but
// 0.1 is already star 4, whose 0.15 share ends at 0.25. Star 1 takes the rest, including 1.0.
TEST(pick_odds_test, the_equipment_star_roll_matches_its_shares) {
  const struct {
    float r;
    int star;
  } rows[] = {{0.0f, 5},  {0.0999f, 5}, {0.1f, 4}, {0.2499f, 4}, {0.25f, 3},
              {0.45f, 2}, {0.6999f, 2}, {0.7f, 1}, {1.0f, 1}};
  for (const auto& row : rows) EXPECT_EQ(ns_pick::roll_equipment_star(row.r), row.star) << row.r;
  float sum = 0.0f;
  for (int star = 1; star <= 5; ++star) sum += ns_pick::get_prob_star(star);
  EXPECT_NEAR(sum, 1.0f, 1e-6f);
  EXPECT_FLOAT_EQ(ns_pick::get_prob_star(5), 0.1f);
  // Stars outside 1 to 5 have no share, so asking for one gives 0.
  EXPECT_EQ(ns_pick::get_prob_star(0), 0.0f);
  EXPECT_EQ(ns_pick::get_prob_star(6), 0.0f);
}

// Summed as the draw sums them: in table order, in single precision.
float running_sum(const std::vector<float>& in_weights) {
  float sum = 0.0f;
  for (float w : in_weights) sum += w;
  return sum;
}

TEST(pick_odds_test, every_shipped_table_sums_to_one_within_rounding) {
  constexpr float tolerance = 1e-5f;
  // A scoped enum has no increment, so the loop steps through its integer value.
  for (kind k = kind::SOLDIER; k != kind::END; k = static_cast<kind>(static_cast<int>(k) + 1)) {
    for (int lv = 1; lv <= 10; ++lv) {
      const auto table = ns_pick::make_prob_list(k, lv);
      // Kinds that roll no table are skipped here; the first test names the ones expected to be
      // null.
      if (!table) continue;
      EXPECT_NEAR(running_sum(weights(table)), 1.0f, tolerance) << static_cast<int>(k) << " lv " << lv;
    }
  }
  using grade = ns_awakening_ability::awakening_ability_enum::grade;
  std::vector<float> awakening;
  // The awakening odds come one grade at a time instead of as a table, so grades 0 to 5 are
  // gathered first.
  for (int g = 0; g < 6; ++g)
    awakening.push_back(ns_awakening_ability::awakening_ability_enum::prob(static_cast<grade>(g)));
  EXPECT_NEAR(running_sum(awakening), 1.0f, tolerance);
}

}  // namespace
