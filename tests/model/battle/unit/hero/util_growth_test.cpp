// Hero growth: plans of stat points as tables (all or nothing, caps checked per stat over every
// line), the levels' abilities, and the reset for star stones.
#include "src/model/battle/unit/hero/util_growth.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/model/battle/unit/hero/hero_progress_fixture.h"

namespace {

using plan = ns_unit::hero::util_growth::plan;
using line = ns_unit::hero::hero_growth_set_data;

class hero_growth_test : public hero_progress_fixture {
 protected:
  void SetUp() override {
    hero_progress_fixture::SetUp();
    heroes().event_growth_refresh.add(this, &hero_growth_test::on_growth_refresh);
  }
  void TearDown() override {
    heroes().event_growth_refresh.remove(this, &hero_growth_test::on_growth_refresh);
    hero_progress_fixture::TearDown();
  }
  void on_growth_refresh(bool) { ++growth_refreshes_; }
  int growth_refreshes_ = 0;
};

TEST_F(hero_growth_test, plans_are_applied_all_or_nothing) {
  struct row {
    const char* name;
    std::int64_t points;
    std::int64_t hit_before;  // the sample HIT row is capped at 100
    plan lines;
    bool answer;
    std::int64_t points_after;
    std::int64_t attack_after;
    std::int64_t hit_after;
  };
  const std::vector<row> rows = {
      {"attack 3, hit 2", 5, 0, {line(growth_index::ATTACK, 3), line(growth_index::HIT, 2)}, true, 0, 3, 2},
      {"fewer points than needed", 4, 0, {line(growth_index::ATTACK, 3), line(growth_index::HIT, 2)}, false, 4, 0, 0},
      {"a line of 0 points", 9, 0, {line(growth_index::ATTACK, 3), line(growth_index::HIT, 0)}, false, 9, 0, 0},
      {"one line past the cap", 9, 99, {line(growth_index::HIT, 2)}, false, 9, 0, 99},
      {"up to the cap", 9, 98, {line(growth_index::HIT, 2)}, true, 7, 0, 100},
      // Each line fits alone, together they pass the cap: refused before anything is paid.
      {"one stat named twice past the cap", 9, 98, {line(growth_index::HIT, 1), line(growth_index::HIT, 2)}, false, 9,
       0, 98},
      {"one stat named twice within the cap", 9, 97, {line(growth_index::HIT, 1), line(growth_index::HIT, 2)}, true, 6,
       0, 100},
      {"a stat without row", 9, 0, {line(growth_index::NONE, 1)}, false, 9, 0, 0},
      {"an empty plan", 9, 0, {}, false, 9, 0, 0},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    growth().init();
    if (r.hit_before > 0) {
      const auto hit = growth().add_item(growth_index::HIT, false);
      ASSERT_NE(hit, nullptr);
      hit->set_lv(r.hit_before);
    }
    wallet().set_goods(goods_type::STAT_POINT, r.points, "test");
    EXPECT_EQ(heroes().do_growth(&r.lines), r.answer);
    EXPECT_EQ(wallet().stat_point(), r.points_after);
    EXPECT_EQ(growth().get_level(growth_index::ATTACK), r.attack_after);
    EXPECT_EQ(growth().get_level(growth_index::HIT), r.hit_after);
  }
  EXPECT_FALSE(heroes().do_growth(nullptr));
}

TEST_F(hero_growth_test, a_plan_raises_levels_their_abilities_and_tells_the_screens) {
  wallet().set_goods(goods_type::STAT_POINT, 6, "test");
  start_quest(ns_quest::quest_enum::index::DEVO_GROW_ATK);
  const plan p = {line(growth_index::ATTACK, 3), line(growth_index::HIT, 2)};
  ASSERT_TRUE(heroes().do_growth(&p));
  EXPECT_EQ(growth_refreshes_, 1);
  EXPECT_EQ(quest_count(), 3);  // the ATTACK line's levels count for the quest of grown attack
  EXPECT_EQ(growth().total_lv(), 5);
  EXPECT_TRUE(growth().is_levelup_item_exist());
  ASSERT_NE(growth().get_item(growth_index::ATTACK)->ability(), nullptr);
  EXPECT_FLOAT_EQ(growth().get_item(growth_index::ATTACK)->ability()->ratio(), 0.05f + 2 * 0.05f);
  // A stat at level 0 gives no ability.
  auto dodge = growth().add_item(growth_index::DODGE, false);
  EXPECT_EQ(dodge->lv(), 0);
  EXPECT_EQ(dodge->ability(), nullptr);
  EXPECT_FALSE(growth().add_level(growth_index::HP, 1));  // no entry yet
  EXPECT_FALSE(growth().add_level(growth_index::DODGE, 0));
  EXPECT_TRUE(growth().reset_level());
  EXPECT_FALSE(growth().is_levelup_item_exist());
  EXPECT_EQ(growth().get_item(growth_index::ATTACK)->ability(), nullptr);
  // A plan without an ATTACK line does not count.
  const plan hit = {line(growth_index::HIT, 1)};
  ASSERT_TRUE(heroes().do_growth(&hit));
  EXPECT_EQ(quest_count(), 3);
}

TEST_F(hero_growth_test, the_reset_costs_star_stones_and_sets_the_points_from_the_level) {
  own_hero(30);
  wallet().set_goods(goods_type::STAR_STONE, 700, "test");
  wallet().set_goods(goods_type::STAT_POINT, 5, "test");
  // Nothing grown yet: refused, nothing taken.
  EXPECT_FALSE(heroes().reset_growth());
  EXPECT_EQ(wallet().starstone(), 700);
  const plan p = {line(growth_index::HP, 4)};
  ASSERT_TRUE(heroes().do_growth(&p));
  ASSERT_TRUE(heroes().reset_growth());
  EXPECT_EQ(wallet().starstone(), 200);
  EXPECT_EQ(wallet().stat_point(), 60);  // 2 x level
  EXPECT_EQ(growth().get_level(growth_index::HP), 0);
  // Too few star stones for another reset.
  ASSERT_TRUE(heroes().do_growth(&p));
  EXPECT_FALSE(heroes().reset_growth());
  EXPECT_EQ(growth().get_level(growth_index::HP), 4);
  EXPECT_EQ(wallet().starstone(), 200);
}

}  // namespace
