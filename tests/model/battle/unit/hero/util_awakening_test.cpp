// Hero awakening: the price table, the level gate, the ratio bonus and the awakening slot each
// awakening opens.
#include "src/model/battle/unit/hero/util_awakening.h"

#include <gtest/gtest.h>

#include <vector>

#include "src/features/awakening_ability/awakening_ability_info_mgr.h"
#include "tests/model/battle/unit/hero/hero_progress_fixture.h"

namespace {

using ns_unit::hero::util_awakening;

// Each test works on the shared hero managers reached through the base fixture, which also
// supplies the owned hero and the stones.
class hero_awakening_test : public hero_progress_fixture {
 protected:
  // An index without a price gives "none", so one text comparison covers both priced and refused
  // indexes and no null is dereferenced.
  static std::string cost(int in_awakening) {
    const auto price = util_awakening::get_cost(in_awakening);
    return price ? price->ToString(false) : "none";
  }
  static int slots() { return ns_awakening_ability::awakening_ability_info_mgr_my::instance().count(); }
};

TEST_F(hero_awakening_test, prices_gates_and_ratios) {
  EXPECT_EQ(cost(0), "10000");
  EXPECT_EQ(cost(9), "1250000");
  EXPECT_EQ(cost(19), "6000000");
  // The price indexes run from 0 to 19, so 20 is the first one past the end.
  EXPECT_EQ(cost(20), "none");
  EXPECT_EQ(cost(-1), "none");
  EXPECT_EQ(util_awakening::get_need_hero_lv(0), 50);
  EXPECT_EQ(util_awakening::get_need_hero_lv(19), 1000);
  EXPECT_EQ(util_awakening::get_need_hero_lv(-1), -1);
  using stat = ns_unit::stat_enum::index;
  EXPECT_FLOAT_EQ(util_awakening::get_awakening_buff_ratio(static_cast<int>(stat::ATTACK), 4), 2.0f);
  EXPECT_FLOAT_EQ(util_awakening::get_awakening_buff_ratio(static_cast<int>(stat::HP), 4), 2.0f);
  EXPECT_FLOAT_EQ(util_awakening::get_awakening_buff_ratio(static_cast<int>(stat::HIT), 4), 0.0f);
  EXPECT_FLOAT_EQ(util_awakening::get_awakening_buff_ratio(static_cast<int>(stat::ATTACK), 0), 0.0f);
}

TEST_F(hero_awakening_test, awakening_is_gated_by_level_and_stones) {
  struct row {
    const char* name;
    int lv;
    int awakening_before;
    std::int64_t stones;
    bool answer;
    int awakening_after;
    const char* stones_after;
  };
  const std::vector<row> rows = {
      {"level 49 for the first", 49, 0, 10000, false, 0, "10000"},
      {"level 50 for the first", 50, 0, 10000, true, 1, "0"},
      {"one stone short", 50, 0, 9999, false, 0, "9999"},
      {"the twentieth", 1000, 19, 6000000, true, 20, "0"},
      {"past the twentieth", 1000, 20, 6000000, false, 20, "6000000"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    // Hero and slots are emptied for every row. Without this the slot opened by one row would
    // still be counted in the next, and the slot check below expects 1 or 0.
    ns_unit::hero::hero_info_mgr_my::instance().init();
    ns_awakening_ability::awakening_ability_info_mgr_my::instance().init();
    own_hero(r.lv);
    heroes().devo_info()->set_awakening(r.awakening_before);
    set_big(goods_type::HERO_STONE, r.stones);
    EXPECT_EQ(heroes().awakening(), r.answer);
    EXPECT_EQ(heroes().devo_info()->awakening(), r.awakening_after);
    // A refusal must leave the stones untouched: 9999 stay 9999, while a success with 10000 leaves
    // 0.
    EXPECT_EQ(big(goods_type::HERO_STONE), r.stones_after);
    EXPECT_EQ(slots(), r.answer ? 1 : 0);
  }
  // With the roster emptied again there is no hero to awaken, and the call has to answer false.
  ns_unit::hero::hero_info_mgr_my::instance().init();
  EXPECT_FALSE(heroes().awakening());  // no hero
}

}  // namespace
