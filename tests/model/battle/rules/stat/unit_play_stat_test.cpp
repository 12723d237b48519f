// Run-time hit points and mana with their previous values.
#include "src/model/battle/rules/stat/unit_play_stat.h"

#include <gtest/gtest.h>

namespace {

using number = lib_infinity_number::infinity_number;

TEST(unit_play_stat_test, a_new_record_has_no_mana_and_counts_as_full) {
  ns_unit::unit_play_stat play;
  EXPECT_EQ(play.mp(), -1);
  EXPECT_EQ(play.max_mp(), -1);
  EXPECT_EQ(play.prev_mp(), -1);
  EXPECT_TRUE(play.is_max_mp());
  EXPECT_TRUE(play.is_max_hp());  // an empty maximum counts as reached
  EXPECT_TRUE(play.hp().is_empty());
  EXPECT_EQ(play.berserker_buff_id(), -1);
}

TEST(unit_play_stat_test, mana_set_up_keeps_its_previous_value) {
  ns_unit::unit_play_stat play;
  play.set_mp(7);
  EXPECT_EQ(play.mp(), -1);  // a write does not set mana up
  EXPECT_TRUE(play.reset_mp(100));
  play.set_mp(30);
  EXPECT_EQ(play.mp(), 30);
  EXPECT_EQ(play.prev_mp(), 100);
  EXPECT_FALSE(play.is_max_mp());
  EXPECT_TRUE(play.reset_mp(-1));
  EXPECT_EQ(play.mp(), 100);
  EXPECT_EQ(play.prev_mp(), 100);
  EXPECT_FALSE(play.reset_max_mp(0));
  EXPECT_EQ(play.max_mp(), 100);
  EXPECT_TRUE(play.reset_max_mp(120));
  EXPECT_FALSE(play.is_max_mp());
  // Set up for the record's life, through init too.
  play.init();
  EXPECT_TRUE(play.did_reset_mp());
  EXPECT_EQ(play.mp(), -1);
}

TEST(unit_play_stat_test, hit_points_are_copies_with_the_previous_value) {
  ns_unit::unit_play_stat play;
  number full(5000);
  EXPECT_TRUE(play.reset_hp(&full));
  full.add(1, true);  // the record keeps its own copy
  EXPECT_EQ(play.hp().real_value(), decimal(5000));
  EXPECT_EQ(play.prev_hp().real_value(), decimal(5000));
  EXPECT_EQ(play.max_hp().real_value(), decimal(5000));
  EXPECT_TRUE(play.is_max_hp());
  const number hurt(4000);
  play.set_hp(&hurt);
  EXPECT_EQ(play.prev_hp().real_value(), decimal(5000));
  EXPECT_FALSE(play.is_max_hp());
  EXPECT_TRUE(play.reset(false));
  EXPECT_EQ(play.hp().real_value(), decimal(5000));
  EXPECT_EQ(play.prev_hp().real_value(), decimal(5000));
  // An empty amount restores the maximum, which stays.
  play.set_hp(&hurt);
  const number empty;
  EXPECT_TRUE(play.reset_hp(&empty));
  EXPECT_EQ(play.hp().real_value(), decimal(5000));
  EXPECT_EQ(play.max_hp().real_value(), decimal(5000));
  play.set_hp(nullptr);
  EXPECT_TRUE(play.hp().is_empty());
  EXPECT_EQ(play.prev_hp().real_value(), decimal(5000));
}

TEST(unit_play_stat_test, the_two_value_reset_and_its_own_numbers) {
  ns_unit::unit_play_stat play;
  const number current(30);
  const number maximum(90);
  EXPECT_FALSE(play.reset_hp(&current, nullptr));
  EXPECT_TRUE(play.reset_hp(&current, &maximum));
  EXPECT_EQ(play.hp().real_value(), decimal(30));
  EXPECT_EQ(play.prev_hp().real_value(), decimal(30));
  EXPECT_EQ(play.max_hp().real_value(), decimal(90));
  // Handing the record its own numbers back keeps them.
  EXPECT_TRUE(play.reset_hp(&play.max_hp()));
  EXPECT_EQ(play.hp().real_value(), decimal(90));
  EXPECT_EQ(play.max_hp().real_value(), decimal(90));
  play.set_hp(&play.hp());
  EXPECT_EQ(play.hp().real_value(), decimal(90));
}

}  // namespace
