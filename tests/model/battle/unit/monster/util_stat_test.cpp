// Monster HP by type and level: the closed form against a level-by-level sum, the listed values,
// the refusals and the NORMAL cache of the two most recent levels.
#include "src/model/battle/unit/monster/util_stat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "src/model/battle/unit/monster/monster_mgr.h"

namespace {

using ns_unit::monster::monster_enum;
using type = monster_enum::type;
using number = lib_infinity_number::infinity_number;

// Turns a refusal into -1, a value that none of the expected HP figures has, so a null result
// shows up as a plain mismatch instead of a crash.
decimal hp_at(ns_unit::monster::util_stat& in_stat, type in_type, std::int64_t in_lv) {
  const auto hp = in_stat.get_hp(in_type, in_lv);
  return hp ? hp->real_value() : decimal(-1);
}

TEST(monster_util_stat_test, the_closed_form_matches_a_level_by_level_sum_up_to_level_10000) {
  for (type t : {type::NORMAL, type::BOSS, type::VORUN, type::SPECIAL_BOSS}) {
    // A new object for each type means the NORMAL cache starts empty and nothing carries over
    // between types.
    ns_unit::monster::util_stat stat;
    decimal base, add, growth;
    ASSERT_TRUE(ns_unit::monster::util_stat::set_hp_info(t, base, add, growth));
    number running{base};
    for (std::int64_t lv = 1; lv <= 10000; ++lv) {
      if (lv > 1) {
        // The step is added before it grows. Level 21 is therefore still reached with the old
        // step, and level 22 is the first to use the larger one; swapping these two lines would
        // shift every later level.
        running.add(add, true);
        if ((lv - 1) % 20 == 0) add = add + growth;
      }
      ASSERT_EQ(hp_at(stat, t, lv), running.real_value()) << static_cast<int>(t) << " level " << lv;
    }
  }
}

TEST(monster_util_stat_test, the_listed_values_and_the_refusals) {
  ns_unit::monster::util_stat stat;
  struct row {
    type t;
    std::int64_t lv;
    long long hp;
  };
  // NORMAL starts at 300 with a step of 500 that grows by 300 after each 20 levels. Level 21 is
  // 300 + 20 x 500 = 10300, level 22 adds 800 for 11100, and level 41 is 10300 + 20 x 800 = 26300.
  // The last row is the same change of step for BOSS: 21 steps of 6000, plus the 2000 by which the
  // last one grew.
  for (const row& r : {row{type::NORMAL, 1, 300}, row{type::NORMAL, 2, 800}, row{type::NORMAL, 21, 10300},
                       row{type::NORMAL, 22, 11100}, row{type::NORMAL, 41, 26300}, row{type::BOSS, 1, 1000},
                       row{type::BOSS, 2, 7000}, row{type::VORUN, 1, 6000}, row{type::VORUN, 2, 16000},
                       row{type::SPECIAL_BOSS, 2, 16000}, row{type::BOSS, 22, 1000 + 21 * 6000 + 2000}}) {
    EXPECT_EQ(hp_at(stat, r.t, r.lv), decimal(r.hp)) << static_cast<int>(r.t) << " level " << r.lv;
  }
  // The number starts at 5 so that a write made before the level is checked would be visible.
  auto given = std::make_shared<number>(decimal(5));
  EXPECT_EQ(stat.get_hp(type::NORMAL, 0, given), nullptr);
  EXPECT_EQ(stat.get_hp(type::BOSS, -3, given), nullptr);
  EXPECT_EQ(given->real_value(), decimal(5));  // untouched
  EXPECT_EQ(stat.get_hp(type::NONE, 5), nullptr);
  EXPECT_EQ(stat.get_hp(type::END, 5), nullptr);
  // This compares pointers, not values: the caller's own object is filled and handed back, with no
  // second number made.
  EXPECT_EQ(stat.get_hp(type::BOSS, 2, given), given);  // the passed number is the answer
  EXPECT_EQ(given->real_value(), decimal(7000));
}

TEST(monster_util_stat_test, the_normal_cache_keeps_the_two_most_recent_levels) {
  ns_unit::monster::util_stat stat;
  // Two positions are filled in turn: 5 goes to position 0, 6 to position 1, and 7 wraps round to
  // position 0.
  for (std::int64_t lv : {5, 6, 7}) stat.get_hp(type::NORMAL, lv);
  EXPECT_EQ(stat.normal_hp_count(), 2);
  EXPECT_EQ(stat.get_normal_hp(5), nullptr);  // 7 overwrote it at position 0
  ASSERT_NE(stat.get_normal_hp(6), nullptr);
  ASSERT_NE(stat.get_normal_hp(7), nullptr);
  EXPECT_EQ(stat.get_normal_hp(7)->real_value(), decimal(3300));
  // Level 5 is computed again as 300 + 4 x 500 = 2300 and stored at position 1, the next in turn,
  // which is why 6 is gone afterwards while 7 stays.
  EXPECT_EQ(hp_at(stat, type::NORMAL, 5), decimal(2300));  // recomputed, overwriting 6
  EXPECT_EQ(stat.get_normal_hp(6), nullptr);
  // The number passed is a good one, since 7 is still cached, so level 0 alone causes the refusal.
  // The next line turns it round: a valid level with no number.
  EXPECT_FALSE(stat.set_normal_hp(0, stat.get_normal_hp(7).get()));
  EXPECT_FALSE(stat.set_normal_hp(3, nullptr));
  stat.get_hp(type::BOSS, 9);
  EXPECT_EQ(stat.normal_hp_count(), 2);  // only NORMAL results are cached
}

// The row is built by hand from a record, so refresh_stat works from the row it is given and not
// from the loaded table. For BOSS at level 2 that gives 1000 + 6000 = 7000. A level below 1 or a
// null row is refused with false.
TEST(monster_util_stat_test, a_stat_refresh_sets_the_origin_hp_of_the_rows_type_at_the_level) {
  ns_unit::monster::json_data record;
  record.i = static_cast<int>(monster_enum::index::BOSS_ASMO);
  record.t = static_cast<int>(type::BOSS);
  ns_unit::monster::monster_data row;
  ASSERT_TRUE(row.load(&record));
  ns_unit::unit_stat stat;
  auto& monsters = ns_unit::monster::monster_mgr::instance();
  EXPECT_TRUE(monsters.refresh_stat(&row, &stat, 2));
  EXPECT_EQ(stat.origin_hp()->real_value(), decimal(7000));
  EXPECT_FALSE(monsters.refresh_stat(&row, &stat, 0));
  EXPECT_FALSE(monsters.refresh_stat(nullptr, &stat, 2));
  EXPECT_EQ(monsters.get_hp(type::VORUN, 2)->real_value(), decimal(16000));
}

}  // namespace
