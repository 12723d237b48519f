// The triangular experience curve, level records and the level cap.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "src/model/battle/rules/level/unit_level_info.h"
#include "src/model/battle/rules/level/unit_level_mgr.h"

namespace {

struct curve_case {
  std::int64_t exp;
  int lv;
  std::int64_t start;
  std::int64_t next;
};

TEST(unit_level_test, the_curve_grows_with_the_triangular_numbers) {
  const ns_unit::unit_level_mgr& mgr = ns_unit::unit_level_mgr::instance();
  // base 10, inc 5: levels start at 0, 10, 25, 50, 90, 150.
  const std::vector<curve_case> cases = {
      {-5, 1, 0, 10},  {0, 1, 0, 10},   {9, 1, 0, 10},   {10, 2, 10, 25},  {24, 2, 10, 25},
      {25, 3, 25, 50}, {49, 3, 25, 50}, {50, 4, 50, 90}, {90, 5, 90, 150}, {149, 5, 90, 150},
  };
  for (const curve_case& c : cases) {
    const auto data = mgr.make_data(10, 5, c.exp);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->lv(), c.lv) << c.exp;
    EXPECT_EQ(data->start_exp(), c.start) << c.exp;
    EXPECT_EQ(data->next_exp(), c.next) << c.exp;
    EXPECT_EQ(data->current_exp(), c.exp);
    EXPECT_EQ(mgr.get_level(10, 5, c.exp), c.lv);
  }
  // T(L) = L base + inc (L - 1) L (L + 1) / 6 at a far level.
  const std::int64_t base = 1000;
  const std::int64_t inc = 37;
  for (int lv : {2, 10, 100, 1000}) {
    const std::int64_t start = (lv - 1) * base + inc * (lv - 2) * (lv - 1) * lv / 6;
    EXPECT_EQ(mgr.get_exp(base, inc, lv), start) << lv;
    EXPECT_EQ(mgr.get_level(base, inc, start), lv);
    EXPECT_EQ(mgr.get_level(base, inc, start - 1), lv - 1);
  }
}

TEST(unit_level_test, a_level_record_gives_what_the_bars_show) {
  const auto data = ns_unit::unit_level_mgr::instance().make_data(10, 5, 49);
  EXPECT_EQ(data->remain_exp(), 1);
  EXPECT_EQ(data->next_exp_from_current_lv(), 25);
  EXPECT_EQ(data->current_exp_from_current_lv(), 24);
  EXPECT_EQ(data->start_exp_from_current_lv(), 0);
  EXPECT_FLOAT_EQ(data->progress_ratio(), 0.96f);
  EXPECT_FLOAT_EQ(ns_unit::unit_level_data(3, 50, 25, 25).progress_ratio(), 0.0f);
  EXPECT_FLOAT_EQ(ns_unit::unit_level_data(3, 25, 25, 30).progress_ratio(), 0.0f);  // no span
  EXPECT_FLOAT_EQ(ns_unit::unit_level_data(3, 50, 25, 80).progress_ratio(), 2.2f);  // not limited to 1
}

TEST(unit_level_test, levels_to_experience_and_invalid_curves) {
  const ns_unit::unit_level_mgr& mgr = ns_unit::unit_level_mgr::instance();
  EXPECT_EQ(mgr.get_exp(10, 5, 3), 25);
  EXPECT_EQ(mgr.get_exp(10, 5, 1), 0);
  EXPECT_EQ(mgr.get_exp(10, 5, 0), -1);
  EXPECT_EQ(mgr.get_exp(10, 5, -2), -1);
  EXPECT_EQ(mgr.make_data_using_lv(10, 5, 1)->current_exp(), 1);
  EXPECT_EQ(mgr.make_data_using_lv(10, 5, 4)->current_exp(), 50);
  // Level 1 starts at 0 on every curve, a base of 1 too.
  EXPECT_EQ(mgr.get_exp(1, 1, 1), 0);
  EXPECT_EQ(mgr.get_exp(1, 1, 2), 1);
  EXPECT_EQ(mgr.make_data(0, 5, 3), nullptr);
  EXPECT_EQ(mgr.make_data(10, 0, 3), nullptr);
  EXPECT_EQ(mgr.get_level(10, 0, 3), -1);
  EXPECT_EQ(mgr.get_exp(0, 5, 2), -1);
}

TEST(unit_level_test, totals_beyond_the_64_bit_range_are_never_reached) {
  const ns_unit::unit_level_mgr& mgr = ns_unit::unit_level_mgr::instance();
  constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
  const std::int64_t huge = std::int64_t{1} << 40;
  const auto top = mgr.make_data(huge, huge, max);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->next_exp(), max);
  EXPECT_LE(top->start_exp(), max);
  EXPECT_EQ(mgr.make_data_using_lv(huge, huge, 100000), nullptr);
  EXPECT_EQ(mgr.get_exp(huge, huge, 100000), -1);
  EXPECT_EQ(mgr.get_level(huge, huge, max), top->lv());
}

TEST(unit_level_test, experience_stops_at_the_first_point_of_the_cap_level) {
  ns_unit::unit_level_info info(10, 5, 3);
  EXPECT_EQ(info.exp(), 0);
  EXPECT_EQ(info.lv(), 1);
  info.set_exp(12);
  EXPECT_EQ(info.prev_exp(), 0);
  EXPECT_EQ(info.lv(), 2);
  EXPECT_TRUE(info.did_level_up());
  EXPECT_FALSE(info.is_lv_max());
  info.set_exp(100);
  EXPECT_EQ(info.exp(), 25);
  EXPECT_EQ(info.prev_exp(), 12);
  EXPECT_EQ(info.lv(), 3);
  EXPECT_TRUE(info.is_lv_max());
  EXPECT_EQ(info.level_data()->start_exp(), 25);
  info.set_exp(-5);
  EXPECT_EQ(info.exp(), 25);
  EXPECT_EQ(info.prev_exp(), 12);
  EXPECT_TRUE(info.reset_prev_exp());
  EXPECT_FALSE(info.did_level_up());
  // Raising the cap lets the experience through again.
  info.set_lv_max(5);
  info.set_exp(60);
  EXPECT_EQ(info.lv(), 4);
  EXPECT_FALSE(info.check_exception());
}

TEST(unit_level_test, a_cap_of_level_one_keeps_the_unit_at_level_one) {
  ns_unit::unit_level_info info(10, 5, 1);
  info.set_exp(30);
  EXPECT_EQ(info.exp(), 0);
  EXPECT_EQ(info.lv(), 1);
  // No cap and an invalid curve cap nothing.
  ns_unit::unit_level_info uncapped(10, 5, 0);
  uncapped.set_exp(1000);
  EXPECT_EQ(uncapped.exp(), 1000);
  ns_unit::unit_level_info invalid(0, 5, 3);
  invalid.set_exp(1000);
  EXPECT_EQ(invalid.exp(), 1000);
  EXPECT_EQ(invalid.lv(), -1);
  EXPECT_FALSE(invalid.did_level_up());
}

}  // namespace
