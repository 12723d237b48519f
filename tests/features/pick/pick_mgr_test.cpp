// The gacha's weighted draw: valid entries cover closed running ranges in list order, the first
// that covers the draw wins, invalid entries take no share, and a draw past the last bound goes to
// the last valid entry rather than to nothing.
#include "src/features/pick/pick_mgr.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using rtype = ns_reward::reward_enum::type;
using ns_pick::pick_prob_data;

std::shared_ptr<pick_prob_data> entry(rtype in_type, int in_star, float in_prob) {
  return std::make_shared<pick_prob_data>(in_type, in_star, in_prob);
}

TEST(pick_mgr_test, draws_walk_closed_running_ranges_and_past_the_end_give_the_last_valid_entry) {
  // Stars 0 [0, 0.25], 1 [0.25, 0.5], 2 [0.5, 0.8]; the soldier of star 0 and the weightless
  // entry are not drawable and take no share.
  const ns_pick::pick_mgr::prob_list list = {
      entry(rtype::AWAKENING_ABILITY, 0, 0.25f), entry(rtype::SOLDIER, 0, 0.5f),
      entry(rtype::AWAKENING_ABILITY, 1, 0.25f), entry(rtype::AWAKENING_ABILITY, 4, 0.0f),
      entry(rtype::AWAKENING_ABILITY, 2, 0.3f),  nullptr};
  const struct {
    float r;
    int star;
  } rows[] = {{0.0f, 0}, {0.25f, 0}, {0.2500001f, 1}, {0.5f, 1}, {0.79f, 2}, {0.8f, 2}, {0.9f, 2}, {1.0f, 2}};
  const auto& picks = ns_pick::pick_mgr::instance();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.r);
    const auto won = picks.pick_prob_data(list, row.r);
    ASSERT_NE(won, nullptr);
    EXPECT_EQ(won->star(), row.star);
  }
  EXPECT_EQ(picks.pick_prob_data({}, 0.5f), nullptr);
  EXPECT_EQ(picks.pick_prob_data({entry(rtype::GOODS, 1, 1.0f), entry(rtype::TROPHY, 6, 0.5f)}, 0.1f), nullptr);
  // The game's own draw always lands on an entry of a list with one.
  for (int i = 0; i < 50; ++i) EXPECT_NE(picks.pick_prob_data(list), nullptr);
}

TEST(pick_mgr_test, which_stars_each_kind_draws) {
  const struct {
    rtype type;
    int star;
    float prob;
    bool valid;
  } rows[] = {{rtype::EQUIPMENT, 0, 0.1f, true},  {rtype::EQUIPMENT, 5, 0.1f, true},
              {rtype::EQUIPMENT, 6, 0.1f, false}, {rtype::AWAKENING_ABILITY, -1, 0.1f, false},
              {rtype::SOLDIER, 0, 0.1f, false},   {rtype::SOLDIER, 1, 0.1f, true},
              {rtype::TROPHY, 5, 0.1f, true},     {rtype::TROPHY, 5, 0.0f, false},
              {rtype::GOODS, 1, 0.1f, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.type) * 100 + row.star);
    EXPECT_EQ(pick_prob_data(row.type, row.star, row.prob).is_valid(), row.valid);
  }
}

}  // namespace
