// The hero's gold-bought stat levels: the price rule in any order with the memo changing no value,
// the cap, max-buy sums, the purchase and what it reports, and the HERO_LEVELUP save kind.
#include "src/model/battle/unit/hero/util_levelup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "src/model/battle/objects/global_buff/global_buff_ability_mgr.h"
#include "src/model/battle/unit/hero/local_levelup_data.h"
#include "src/framework/core/serializer.h"
#include "src/framework/core/util_infinity_number.h"
#include "tests/model/battle/unit/hero/hero_progress_fixture.h"
#include "tests/support/expect_error.h"

namespace {

using mission_index = ns_mission::mission::mission_enum::index;

class hero_levelup_test : public hero_progress_fixture {
 protected:
  // These are the rules the hero manager itself uses, so prices asked here go through the same
  // memo as its purchases.
  static ns_unit::hero::util_levelup& rules() { return heroes().levelup(); }
  // Both a missing record and a record without a number read as "none", so tests can compare
  // refused prices as text.
  static std::string price(levelup_index in_index, std::int64_t in_lv) {
    const auto cost = rules().get_cost(in_index, in_lv);
    return cost && cost->value_infinity() ? cost->value_infinity()->ToString(false) : "none";
  }
};

// The price of level n is cost_base + (n - 1) x cost_add. For ATTACK level 10 that is 100 + 9 x 20
// = 280, and for level 9999 it is 100 + 9998 x 20 = 200060.
TEST_F(hero_levelup_test, prices_follow_the_rule_in_any_order_and_the_memo_changes_no_value) {
  // Level 0 and 1 cost cost_base; each level above adds cost_add.
  const std::vector<std::pair<std::int64_t, std::string>> expected = {
      {0, "100"}, {1, "100"}, {2, "120"}, {10, "280"}, {11, "300"}, {500, "10080"}, {9999, "200060"}};
  // The order holds positions in the expected table, so the levels can be asked in a new sequence
  // while each keeps its price.
  std::vector<std::size_t> order(expected.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // A fixed seed gives the generator the same sequence on every run, so a failing order can be
  // repeated.
  std::mt19937 shuffle(7);
  for (int round = 0; round < 4; ++round) {
    heroes().init();  // an empty memo each round
    // Round 0 asks upwards, round 1 downwards and the last two shuffled. A memo that filled in
    // neighbours wrongly would show in one of these orders.
    if (round == 1) std::reverse(order.begin(), order.end());
    if (round > 1) std::shuffle(order.begin(), order.end(), shuffle);
    for (std::size_t i : order) {
      EXPECT_EQ(price(levelup_index::ATTACK, expected[i].first), expected[i].second) << "level " << expected[i].first;
    }
    // Asked again: memoised, the same values.
    for (const auto& [lv, text] : expected) EXPECT_EQ(price(levelup_index::ATTACK, lv), text);
  }
  // A record handed out is a copy: changing it leaves the memo alone.
  auto cost = rules().get_cost(levelup_index::ATTACK, 2);
  // The 5 goes into the caller's record only. If the record shared its number with the memo, the
  // next question for level 2 would give 125.
  cost->value_infinity()->add(std::int64_t{5}, true);
  EXPECT_EQ(price(levelup_index::ATTACK, 2), "120");
  EXPECT_EQ(cost->type(), ns_reward::reward_enum::type::GOODS);
  EXPECT_EQ(cost->index(), static_cast<int>(goods_type::GOLD));
}

TEST_F(hero_levelup_test, prices_refused_and_the_cap) {
  // The cap of this stat is 5, so level 4 is the last one with a price: 100 + 3 x 20 = 160.
  EXPECT_EQ(price(levelup_index::CRITICAL_RATIO, 4), "160");
  EXPECT_EQ(price(levelup_index::CRITICAL_RATIO, 5), "none");  // at the cap
  EXPECT_EQ(price(levelup_index::HP, 1), "none");              // no cost_base
  EXPECT_EQ(price(levelup_index::ATTACK, -1), "none");
  EXPECT_EQ(price(levelup_index::NONE, 1), "none");
  // A negative level is refused by the memo both for reading and for writing, and a null price is
  // not stored.
  EXPECT_EQ(rules().get_item(levelup_index::ATTACK, -1), nullptr);
  const number seven(std::int64_t{7});
  EXPECT_FALSE(rules().set_item(levelup_index::ATTACK, -1, &seven));
  EXPECT_FALSE(rules().set_item(levelup_index::ATTACK, 1, nullptr));
  EXPECT_TRUE(ns_unit::hero::util_levelup::is_lv_max(heroes().get_levelup_data(levelup_index::CRITICAL_RATIO).get(), 5));
  // A stat without a cap is not at its maximum at any level tried here, even 99999.
  EXPECT_FALSE(ns_unit::hero::util_levelup::is_lv_max(heroes().get_levelup_data(levelup_index::ATTACK).get(), 99999));
}

// The price at a level is what is paid to leave it. From level 1 with 360 gold the walk pays 100,
// 120 and 140 and ends at level 4; with 359 it stops at level 3 having summed 220.
TEST_F(hero_levelup_test, max_buy_sums_the_affordable_prices) {
  struct row {
    const char* name;
    levelup_index index;
    std::int64_t owned_lv;  // 0: not owned
    std::int64_t gold;
    bool answer;
    std::int64_t out_lv;
    const char* amount;
  };
  // In the 10,000-level row the prices run from 7 to 10006, which sums to 10000 x (7 + 10006) / 2
  // = 50065000. Being unable to afford a single level is still answered true, with the level
  // unchanged and an amount of 0.
  const std::vector<row> rows = {
      {"exactly three prices from level 1", levelup_index::ATTACK, 1, 100 + 120 + 140, true, 4, "360"},
      {"one gold short of the third", levelup_index::ATTACK, 1, 359, true, 3, "220"},
      {"less than the first price", levelup_index::ATTACK, 3, 139, true, 3, "0"},
      {"stops at the cap", levelup_index::CRITICAL_RATIO, 2, 1000000, true, 5, "420"},
      {"at most 10,000 levels", levelup_index::CRITICAL_PROB, 1, 1000000000, true, 10001, "50065000"},
      {"a stat not owned", levelup_index::ATTACK, 0, 1000, false, -7, ""},
      {"a stat without price", levelup_index::HP, 1, 1000, true, 1, "0"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    levelups().init();
    if (r.owned_lv > 0) {
      ASSERT_TRUE(levelups().add_item(r.index, 1));
      // The first add_item on a stat not owned gives level 1 whatever the value, so a higher
      // starting level takes a second call for the rest.
      if (r.owned_lv > 1) {
        ASSERT_TRUE(levelups().add_item(r.index, r.owned_lv - 1));
      }
    }
    set_gold(r.gold);
    const number zero;
    ns_reward::reward_data out(ns_reward::reward_enum::type::GOODS, 0, &zero);
    // The start value -7 is no valid level. It still stands after a refusal, which shows that a
    // stat not owned leaves the output level alone.
    std::int64_t lv = -7;
    EXPECT_EQ(heroes().get_levelup_max_info(r.index, lv, &out), r.answer);
    EXPECT_EQ(lv, r.out_lv);
    if (r.answer) {
      EXPECT_EQ(out.value_infinity()->ToString(false), r.amount);
    }
  }
  std::int64_t lv = 0;
  // Without a record to receive the amount the question is refused.
  EXPECT_FALSE(heroes().get_levelup_max_info(levelup_index::ATTACK, lv, nullptr));
}

// The quick max-buy against the level-by-level walk: the same level, the same amount bit for bit
// (every group's scale shows in its text and saved form), the same memo afterwards.
TEST_F(hero_levelup_test, the_quick_max_buy_matches_the_level_by_level_walk) {
  // Gold is written as group,value pairs separated by slashes, which lets a row hold amounts far
  // beyond 64 bits and leave groups out or list them in any order.
  struct row {
    const char* name;
    int cost_base, cost_add, max_lv;
    std::int64_t owned_lv;
    const char* gold;  // a saved form
    int repeat;        // max-buys in a row (levels bought in between)
  };
  // The rows aim at the places where a summed formula could part from repeated addition: carries
  // between groups, empty groups, fractions, the cap, the round limit and the end of the level
  // range. With base and step 1000000000, for example, level 10 costs 10000000000, and level 11
  // costs 11000000000.
  const std::vector<row> rows = {
      {"small prices, gold for three", 100, 20, 0, 1, "0,360", 1},
      {"gold short of the first", 100, 20, 0, 3, "0,139", 1},
      {"gold with a fraction", 100, 20, 0, 1, "0,360.5", 1},
      {"the round limit", 7, 1, 0, 1, "0,9999999999/1,9", 1},
      {"the cap", 100, 20, 5, 2, "0,1000000", 1},
      {"owned above the cap: one level looked at", 100, 20, 3, 7, "0,1000000", 1},
      {"sums that carry out of group 0", 2000000000, 1000000000, 0, 1, "0,5/1,9", 1},
      {"sums that carry, three max-buys in a row", 2147483647, 2147483647, 0, 1, "1,50000", 3},
      {"prices of two groups", 5, 1000000, 0, 1000000000000, "0,1/3,1", 1},
      {"prices of whole groups (a zero group 0)", 1000000000, 1000000000, 0, 10, "1,1", 1},
      {"the second price has group 0", 1000000000, 1000000000, 0, 10, "0,1000000000/1,2", 1},
      {"prices of three groups", 2147483647, 2147483647, 0, 4000000000000000000, "2,4/3,7/4,1", 1},
      {"prices of three groups, gold for a few", 2147483647, 2147483647, 0, 4000000000000000000,
       "0,1/1,2/2,40", 1},
      {"the last level there is", 2147483647, 2147483647, 0, INT64_MAX - 3, "5,1", 1},
      {"at the last level", 9, 3, 0, INT64_MAX, "5,1", 1},
      {"gold held sparse and unsorted", 300, 7, 0, 20, "2,3/0,17", 1},
  };
  auto& infinity = lib_infinity_number::util_infinity_number::instance();
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    // The table is replaced by one holding a single stat at index 0, ATTACK, built from the row.
    // The text has to be in place before load_data reads it.
    engine::resources::add_text("data/hero_levelup", R"({"infos": [{"i": 0, "n": "A", "c_b": )" +
                                                         std::to_string(r.cost_base) + R"(, "c_a": )" +
                                                         std::to_string(r.cost_add) + R"(, "m_l": )" +
                                                         std::to_string(r.max_lv) + "}]}");
    ASSERT_TRUE(ns_unit::hero::local_levelup_data::instance().load_data());
    std::vector<std::string> results[2];
    for (int way = 0; way < 2; ++way) {
      // Each way gets its own rules object and so its own empty memo. Roster and wallet are
      // shared, which is why both are set again before each way.
      ns_unit::hero::util_levelup rules;
      std::vector<std::string>& answers = results[way];
      levelups().init();
      ASSERT_TRUE(levelups().add_item(levelup_index::ATTACK, 1));
      if (r.owned_lv > 1) {
        ASSERT_TRUE(levelups().add_item(levelup_index::ATTACK, r.owned_lv - 1));
      }
      const auto held = infinity.convert_from_str(r.gold);
      ASSERT_NE(held, nullptr);
      wallet().set_goods(goods_type::GOLD, held.get(), "test");
      // The addition stops at INT64_MAX, because signed overflow is undefined. From INT64_MAX
      // itself, one level up is again INT64_MAX.
      auto after = [](std::int64_t in_lv, std::int64_t in_n) { return in_lv > INT64_MAX - in_n ? INT64_MAX : in_lv + in_n; };
      // The levels just below and above the owned one are looked up in the memo too, so an entry
      // written one level too far by either way is noticed.
      std::vector<std::int64_t> levels = {r.owned_lv - 1, r.owned_lv, after(r.owned_lv, 1), after(r.owned_lv, 2)};
      for (int round = 0; round < r.repeat; ++round) {
        const number zero;
        ns_reward::reward_data out(ns_reward::reward_enum::type::GOODS, 0, &zero);
        std::int64_t lv = -7;
        // Way 0 is the quick calculation and way 1 the walk. Everything else in the loop is the
        // same for both, so any difference in the answers comes from this call.
        const bool answer = way == 0 ? rules.get_cost_max(levelup_index::ATTACK, lv, &out)
                                     : rules.get_cost_max_by_level(levelup_index::ATTACK, lv, &out);
        answers.push_back(std::to_string(answer) + " " + std::to_string(lv) + " " +
                          out.value_infinity()->ToStringDebug() + " " + infinity.convert_to_str(out.value_infinity(), -1));
        for (const std::int64_t near : {lv - 1, lv, after(lv, 1)}) levels.push_back(near);
        // Buy what was found, so that the next max-buy starts above it.
        const std::int64_t gain = lv - levelups().get_level(levelup_index::ATTACK);
        // After the last round nothing is bought, as no further max-buy would read the new level.
        // Where nothing was affordable the gain is 0 and there is nothing to pay.
        if (gain > 0 && round + 1 < r.repeat) {
          ASSERT_TRUE(wallet().sub_goods(goods_type::GOLD, out.value_infinity(), false, false, "test"));
          ASSERT_TRUE(levelups().add_item(levelup_index::ATTACK, gain));
        }
      }
      // The memo around the levels looked at (asked for after every max-buy).
      for (const std::int64_t lv : levels) {
        // A null is recorded as "-", so the two memos must agree on which levels they leave out as
        // well as on the prices they hold.
        const number* memo = rules.get_item(levelup_index::ATTACK, lv);
        answers.push_back(std::to_string(lv) + ": " + (memo ? memo->ToStringDebug() : "-"));
      }
    }
    // The sizes are compared first because the loop below indexes both lists by the length of the
    // first.
    ASSERT_EQ(results[0].size(), results[1].size());
    for (std::size_t i = 0; i < results[0].size(); ++i) EXPECT_EQ(results[0][i], results[1][i]) << "answer " << i;
  }
}

// A direct sum over the price rule is right only while the memo agrees with the rule. With a
// planted price, the quick way must give what the walk gives.
TEST_F(hero_levelup_test, a_memo_holding_a_price_off_the_rule_keeps_the_walk) {
  ASSERT_TRUE(levelups().add_item(levelup_index::ATTACK, 1));
  set_gold(1000);
  const number cheap(std::int64_t{1});
  ns_unit::hero::util_levelup quick, walk;
  // Level 2 costs 1 in both memos: the max-buy takes it at that price.
  ASSERT_TRUE(quick.set_item(levelup_index::ATTACK, 2, &cheap));
  ASSERT_TRUE(walk.set_item(levelup_index::ATTACK, 2, &cheap));
  const number zero;
  ns_reward::reward_data a(ns_reward::reward_enum::type::GOODS, 0, &zero);
  ns_reward::reward_data b(ns_reward::reward_enum::type::GOODS, 0, &zero);
  std::int64_t lv_a = 0, lv_b = 0;
  ASSERT_TRUE(quick.get_cost_max(levelup_index::ATTACK, lv_a, &a));
  ASSERT_TRUE(walk.get_cost_max_by_level(levelup_index::ATTACK, lv_b, &b));
  EXPECT_EQ(lv_a, lv_b);
  EXPECT_EQ(a.value_infinity()->ToStringDebug(), b.value_infinity()->ToStringDebug());
  // One more level would make 781 + 220 = 1001, just over the 1000 held.
  EXPECT_EQ(lv_a, 7);  // 100 + 1 + 140 + 160 + 180 + 200 = 781; the next (220) is too much
  // The level alone could not tell the cases apart: at rule prices the same six levels cost 900
  // and also end at level 7. Only the amount shows that the planted price was used.
  EXPECT_EQ(a.value_infinity()->ToString(false), "781");
}

TEST_F(hero_levelup_test, buying_levels_pays_and_reports) {
  own_hero(1);
  set_gold(1000);
  // The first purchase of a stat not owned pays cost_base and gives level 1; not ATTACK: no quest.
  ASSERT_TRUE(heroes().do_levelup(levelup_index::CRITICAL_PROB));
  EXPECT_EQ(levelups().get_level(levelup_index::CRITICAL_PROB), 1);
  // 1000 - 7 = 993. The next purchase, from level 1, costs 7 again, because the not-owned state
  // and level 1 share cost_base.
  EXPECT_EQ(gold(), "993");
  EXPECT_EQ(mission(mission_index::LEVELUP_HERO), 1);
  ASSERT_TRUE(heroes().do_levelup(levelup_index::CRITICAL_PROB));
  EXPECT_EQ(levelups().get_level(levelup_index::CRITICAL_PROB), 2);
  EXPECT_EQ(gold(), "986");
  // Max-buy: 8 + 9 + ... as far as 986 reaches (8..47 is 1100, 8..45 is 1007, 8..44 is 962).
  ASSERT_TRUE(heroes().do_levelup_max(levelup_index::CRITICAL_PROB));
  // The 37 prices from 8 to 44 take the stat from level 2 to 39 and leave 986 - 962 = 24 gold,
  // less than the 45 the next level costs.
  EXPECT_EQ(levelups().get_level(levelup_index::CRITICAL_PROB), 39);
  EXPECT_EQ(gold(), "24");
  // A max-buy counts every level it bought for the mission, not one per purchase: two single
  // levels, then 37.
  EXPECT_EQ(mission(mission_index::LEVELUP_HERO), 2 + 37);
  // Not one more level is affordable: refused, nothing paid.
  EXPECT_FALSE(heroes().do_levelup_max(levelup_index::CRITICAL_PROB));
  EXPECT_EQ(gold(), "24");
  // The bought abilities are the hero's team-wide buffs.
  auto& buffs = ns_global_buff::global_buff_ability_mgr::instance();
  using team = ns_team::team_enum::team_type;
  const auto* part = buffs.get_ability_item_using_team(team::MY_TEAM, ns_scene::scene_enum::index::GAME,
                                                       ns_global_buff::global_buff_enum::part::HERO);
  ASSERT_NE(part, nullptr);
  // Only one stat was bought, so exactly one ability is expected under the hero's part. More than
  // one would mean that earlier levels left their abilities behind.
  ASSERT_EQ(part->items().size(), 1u);
  const auto* held = part->items()[0]->data().index_list();
  ASSERT_NE(held, nullptr);
  ASSERT_EQ(held->size(), 1u);
  // Level 39 gives the first level's 0.001 plus 38 further steps of 0.001.
  EXPECT_FLOAT_EQ(part->items()[0]->get_ratio(held->front()), 0.001f + 38 * 0.001f);
}

// The quest of bought attack levels counts each single attack level bought, once per purchase;
// a max-buy or another stat does not count.
TEST_F(hero_levelup_test, single_attack_levels_bought_count_for_the_quest) {
  own_hero(1);
  set_gold(100000);
  // The quest is started before any purchase, so that the count covers just the levels bought
  // below.
  start_quest(ns_quest::quest_enum::index::DEVO_LEVELUP_ATK);
  ASSERT_TRUE(heroes().do_levelup(levelup_index::ATTACK));
  ASSERT_TRUE(heroes().do_levelup(levelup_index::ATTACK));
  EXPECT_EQ(quest_count(), 2);
  ASSERT_TRUE(heroes().do_levelup(levelup_index::CRITICAL_PROB));
  ASSERT_TRUE(heroes().do_levelup_max(levelup_index::ATTACK));
  EXPECT_EQ(quest_count(), 2);
  // This shows that the max-buy did buy ATTACK levels beyond the one after the two singles, so the
  // unchanged quest count does not come from a refused purchase.
  EXPECT_GT(levelups().get_level(levelup_index::ATTACK), 3);
}

TEST_F(hero_levelup_test, the_roster_adds_levels_and_refuses_at_the_cap) {
  EXPECT_TRUE(levelups().add_item(levelup_index::HP, 3));  // not owned: level 1 whatever the value
  EXPECT_EQ(levelups().get_level(levelup_index::HP), 1);
  EXPECT_TRUE(levelups().add_item(levelup_index::HP, 1));
  // The value counts once the stat is owned: 1 + 1 + 3 = 5.
  EXPECT_TRUE(levelups().add_item(levelup_index::HP, 3));
  EXPECT_EQ(levelups().get_level(levelup_index::HP), 5);
  ASSERT_TRUE(levelups().add_item(levelup_index::CRITICAL_RATIO, 1));
  // 1 + 4 lands exactly on the cap of 5, which is allowed; the single level after it is refused.
  ASSERT_TRUE(levelups().add_item(levelup_index::CRITICAL_RATIO, 4));
  EXPECT_FALSE(levelups().add_item(levelup_index::CRITICAL_RATIO, 1));
  EXPECT_FALSE(levelups().add_item(levelup_index::NONE, 1));
  levelups().get_item(levelup_index::HP)->set_lv(0);  // ignored
  EXPECT_EQ(levelups().get_level(levelup_index::HP), 5);
  // HP at 5 and CRITICAL_RATIO at 5 make 10. The refused additions and the ignored set_lv have
  // left no trace.
  EXPECT_EQ(levelups().total_lv(), 10);
}

TEST_F(hero_levelup_test, the_save_kind_reads_back_and_a_foreign_record_is_made_fit) {
  ASSERT_TRUE(levelups().add_item(levelup_index::ATTACK, 1));
  ASSERT_TRUE(levelups().add_item(levelup_index::ATTACK, 6));
  ASSERT_TRUE(levelups().add_item(levelup_index::HP, 1));
  const std::vector<std::uint8_t> bytes = levelups().save_to_data();
  auto& enemy = ns_unit::hero::hero_levelup_info_mgr_enemy::instance();
  // Loading into the opponent's roster shows that the bytes alone carry the levels, since that
  // manager did not take part in the purchases.
  ASSERT_TRUE(enemy.load_from_data(bytes, false));
  EXPECT_EQ(enemy.get_level(levelup_index::ATTACK), 7);
  EXPECT_EQ(enemy.get_level(levelup_index::HP), 1);
  ASSERT_NE(enemy.get_item(levelup_index::ATTACK)->ability(), nullptr);
  // The ability is built again from the loaded level: 0.02 + 6 x 0.02 = 0.14 at level 7.
  EXPECT_FLOAT_EQ(enemy.get_item(levelup_index::ATTACK)->ability()->ratio(), 0.02f + 6 * 0.02f);
  EXPECT_FALSE(enemy.save(true));  // the opponent's copy never saves

  ns_unit::hero::hero_levelup_info_mgr::saved_data foreign;
  // The three records try a level below the least, an index that is no stat, and a valid entry
  // that must survive beside them.
  for (auto [index, lv] : std::vector<std::pair<int, std::int64_t>>{{0, -4}, {9, 3}, {2, 5}}) {
    auto entry = std::make_shared<ns_unit::hero::hero_levelup_info_mgr::record>();
    entry->index = static_cast<levelup_index>(index);
    entry->lv = lv;
    foreign.items.add(entry->index, entry);
  }
  ASSERT_TRUE(enemy.load_from_data(serializer::ObjectToByteArraySerialize(foreign), false));
  EXPECT_EQ(enemy.get_level(levelup_index::ATTACK), 1);  // held at the least level
  EXPECT_EQ(enemy.get_level(levelup_index::CRITICAL_PROB), 5);
  // Loading replaces the roster. HP from the earlier load is gone; had it been merged, the count
  // would be 3.
  EXPECT_EQ(enemy.count(), 2);  // index 9 is no stat
  const std::vector<std::uint8_t> junk = {1, 2, 3};
  // The expected error is announced before the load that raises it, and stays in force to the end
  // of the test.
  tw_test::expect_error unreadable("Deserialize error");
  EXPECT_FALSE(enemy.load_from_data(junk, false));
  // Unreadable bytes leave the earlier entries in place.
  EXPECT_EQ(enemy.count(), 2);
}

}  // namespace
