// The hero roster: the experience curve, levels and the stat-point top-up, and the HERO save kind
// (a record that reads back, and a tampered or foreign record made fit before it is used).
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "src/model/battle/unit/hero/hero_growth_info_mgr.h"
#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/hero/local_data.h"
#include "src/model/battle/unit/hero/util_exp.h"
#include "src/framework/core/serializer.h"
#include "src/main/composition_root.h"
#include "src/model/battle/unit/hero/hero_growth_info_mgr.h"
#include "src/model/battle/unit/hero/local_data.h"
#include "src/model/battle/unit/hero/hero_levelup_info_mgr.h"
#include "src/model/battle/unit/hero/local_growth_data.h"
#include "src/model/battle/unit/hero/local_levelup_data.h"
#include "tests/model/player/player_fixture.h"
#include "tests/support/expect_error.h"

namespace {

using ns_unit::hero::hero_enum;
using ns_unit::hero::hero_info_mgr;
using goods_type = ns_goods::goods_enum::goods_type;
// Drives the hero roster with experience and checks what follows from it: the level, the level
// event, the stat points added to the wallet and the saved record. A test either adds experience
// to the hero or loads a serialized record, and reads the results back from the same roster. The
// rosters, the wallet and the hero manager are singletons, so the fixture starts from a prepared
// player and takes its own listener off again at the end. Two helpers build serialized input, one
// for growth already spent and one for hero entries under chosen keys.
constexpr std::int64_t max64 = std::numeric_limits<std::int64_t>::max();

class hero_roster_test : public player_fixture {
 protected:
  void SetUp() override {
    player_fixture::SetUp();
    ASSERT_TRUE(ns_unit::hero::local_data::instance().load_data());
    // The fixture listens for the whole test, so that lv_refreshes_ can show how many events one
    // gain raised, not just that the level changed.
    ns_unit::hero::hero_mgr::instance().event_lv_refresh.add(this, &hero_roster_test::on_lv_refresh);
  }
  void TearDown() override {
    // Must name the same object and method as the add in SetUp. The manager outlives the fixture,
    // and an entry left behind would point at a destroyed test object.
    ns_unit::hero::hero_mgr::instance().event_lv_refresh.remove(this, &hero_roster_test::on_lv_refresh);
    player_fixture::TearDown();
  }
  void on_lv_refresh() { ++lv_refreshes_; }
  static hero_info_mgr& mine() { return ns_unit::hero::hero_info_mgr_my::instance(); }
  // Looked up on each call instead of being kept, because a load may put another object in the
  // roster.
  static hero_info_mgr::info_ptr devo() { return mine().get_item(hero_enum::index::DEVO); }
  // Growth levels already spent, as the growth roster holds them.
  static void spend_growth(std::int64_t in_lv) {
    ns_unit::hero::hero_growth_info_mgr::saved_data spent;
    auto item = std::make_shared<ns_unit::hero::hero_growth_info_mgr::record>();
    item->index = hero_enum::growth_index::ATTACK;
    item->lv = in_lv;
    spent.items.add(item->index, item);
    // The spent levels go in as a serialized record, the way a save would bring them. A fatal
    // assertion here leaves just this helper, not the calling test.
    ASSERT_TRUE(ns_unit::hero::hero_growth_info_mgr_my::instance().load_from_data(
        serializer::ObjectToByteArraySerialize(spent), false));
  }
  // Keys are given apart from the entries so that a test can file an entry under a key that
  // differs from its own index. in_keys must be at least as long as in_entries, since it is read
  // at the same position without a check.
  static std::vector<std::uint8_t> record_of(const std::vector<ns_unit::hero::hero_info_record>& in_entries,
                                             const std::vector<hero_enum::index>& in_keys) {
    hero_info_mgr::saved_data data;
    for (std::size_t i = 0; i < in_entries.size(); ++i) {
      data.items.add(in_keys[i], std::make_shared<ns_unit::hero::hero_info_record>(in_entries[i]));
    }
    return serializer::ObjectToByteArraySerialize(data);
  }

  int lv_refreshes_ = 0;
};

TEST_F(hero_roster_test, the_curve_spans_5_then_grows_by_a_step_that_rises_after_every_tenth_level) {
  struct row {
    std::int64_t exp;
    int lv;
    std::int64_t start, next;
  };
  // A level includes its start and excludes its next value: 184 is still level 10 and 185 is level
  // 11. The first span is 5 and grows by 3 a level up to level 10, whose span is 32 (153 to 185).
  // From level 11 the step is 5, giving 37 (185 to 222), and from level 21 it is 7, giving 89 (780
  // to 869).
  for (const row& r :
       {row{-3, 1, 0, 5}, row{4, 1, 0, 5}, row{5, 2, 5, 13}, row{24, 4, 24, 38}, row{184, 10, 153, 185},
        row{185, 11, 185, 222}, row{780, 21, 780, 869}, row{2146, 32, 2146, 2316}, row{43098, 100, 43098, 44300}}) {
    const auto level = ns_unit::hero::util_exp::make_level_data(r.exp);
    EXPECT_EQ(level->lv(), r.lv) << r.exp;
    EXPECT_EQ(level->start_exp(), r.start) << r.exp;
    EXPECT_EQ(level->next_exp(), r.next) << r.exp;
    // The input comes back unclamped, so -3 is reported as -3 although its level is 1.
    EXPECT_EQ(level->current_exp(), r.exp);
    EXPECT_EQ(ns_unit::hero::util_exp::make_level_data_using_lv(r.lv)->start_exp(), r.start);
  }
  // Levels start at 1; level 0 has no data and gives null.
  EXPECT_EQ(ns_unit::hero::util_exp::make_level_data_using_lv(0), nullptr);
}

// A new hero raises the roster's refresh on the next frame, once; a refused add raises none.
TEST_F(hero_roster_test, adding_a_hero_refreshes_its_screens_a_frame_later) {
  std::vector<hero_enum::index> refreshed;
  struct listener {
    std::vector<hero_enum::index>* out;
    void on_refresh(hero_enum::index in_index) { out->push_back(in_index); }
  } l{&refreshed};
  auto& heroes = ns_unit::hero::hero_mgr::instance();
  heroes.event_refresh.add(&l, &listener::on_refresh);
  ASSERT_NE(mine().add_item(hero_enum::index::DEVO), nullptr);
  // Nothing may arrive inside add_item itself, as the event waits for a later frame.
  EXPECT_TRUE(refreshed.empty());
  frames(2);
  EXPECT_EQ(refreshed, std::vector<hero_enum::index>{hero_enum::index::DEVO});
  EXPECT_EQ(mine().add_item(hero_enum::index::DEVO), nullptr);
  EXPECT_EQ(mine().add_item(hero_enum::index::NONE), nullptr);
  frames(2);
  EXPECT_EQ(refreshed.size(), 1u);
  // The listener is a local object, so it has to leave the manager's event before the test
  // returns.
  heroes.event_refresh.remove(&l, &listener::on_refresh);
}

TEST_F(hero_roster_test, levels_come_from_experience_with_one_event_and_one_top_up_per_gain) {
  ASSERT_NE(mine().add_item(hero_enum::index::DEVO), nullptr);
  EXPECT_EQ(mine().add_item(hero_enum::index::DEVO), nullptr);  // owned already
  EXPECT_EQ(devo()->lv(), 1);
  // Level 2 starts at 5, so 4 must change neither the level nor the event count, and the next
  // single point must change both.
  EXPECT_TRUE(devo()->add_exp(4));
  EXPECT_EQ(devo()->lv(), 1);
  EXPECT_EQ(lv_refreshes_, 0);
  EXPECT_TRUE(devo()->add_exp(1));
  EXPECT_EQ(devo()->lv(), 2);
  EXPECT_EQ(lv_refreshes_, 1);
  // Zero and negative amounts are refused with false and leave the experience at 5.
  EXPECT_FALSE(devo()->add_exp(0));
  EXPECT_FALSE(devo()->add_exp(-7));
  EXPECT_EQ(devo()->exp(), 5);
}

// Held plus spent points reach 2 per level past the first, and are never taken away.
TEST_F(hero_roster_test, a_level_up_tops_the_stat_points_up_to_two_per_level) {
  struct row {
    std::int64_t held, spent, added;
  };
  // Level 11 is ten levels past the first, so the target is 20 points. With 5 held and 8 spent, 13
  // are counted and 7 are added; with 15 and 10 the sum of 25 is already above the target and the
  // wallet stays at 15.
  for (const row& r : {row{0, 0, 20}, row{5, 8, 7}, row{15, 10, 0}}) {
    SCOPED_TRACE(testing::Message() << "held " << r.held << " spent " << r.spent);
    fresh_player();
    ns_user::user_info_mgr::instance().init();
    ASSERT_TRUE(ns_unit::hero::local_data::instance().load_data());
    ns_user::user_info_mgr::instance().set_goods(goods_type::STAT_POINT, r.held, "test");
    // Has to come before add_exp, because the top-up takes the spent levels into account at the
    // moment of the level gain.
    spend_growth(r.spent);
    ASSERT_NE(mine().add_item(hero_enum::index::DEVO), nullptr);
    // One fixture serves all rows, so the count of the previous row is cleared first.
    lv_refreshes_ = 0;
    EXPECT_TRUE(devo()->add_exp(200));  // level 11 in one step
    EXPECT_EQ(devo()->lv(), 11);
    EXPECT_EQ(lv_refreshes_, 1);
    EXPECT_EQ(ns_user::user_info_mgr::instance().get_goods(goods_type::STAT_POINT), r.held + r.added);
  }
}

TEST_F(hero_roster_test, an_experience_sum_beyond_the_64_bit_range_is_held_at_its_maximum) {
  // Loading starts the hero one below the maximum, so that adding 10 would overflow a plain sum.
  ASSERT_TRUE(
      mine().load_from_data(record_of({{hero_enum::index::DEVO, max64 - 1, 0}}, {hero_enum::index::DEVO}), false));
  const int lv = devo()->lv();
  EXPECT_GT(lv, 1000);
  EXPECT_TRUE(devo()->add_exp(10));
  EXPECT_EQ(devo()->exp(), max64);
  EXPECT_GE(devo()->lv(), lv);
  // An add at the maximum still returns true, although the stored value can't rise any more.
  EXPECT_TRUE(devo()->add_exp(max64));
  EXPECT_EQ(devo()->exp(), max64);
}

TEST_F(hero_roster_test, the_hero_kind_saves_and_loads_and_only_the_players_roster_saves) {
  ASSERT_NE(mine().add_item(hero_enum::index::DEVO), nullptr);
  devo()->add_exp(200);
  devo()->set_awakening(7);
  ASSERT_TRUE(mine().save(true));

  // Written as the runtime's formatter writes the record: enum keys under the roster's comparer.
  const std::vector<std::uint8_t> bytes = mine().save_to_data();
  const std::string text(bytes.begin(), bytes.end());
  // These type names are part of the saved bytes, so renaming one changes the record format.
  for (const char* name : {"ns_unit.hero.hero_info_mgr+saved_data", "ns_unit.hero.hero_index_comparer",
                           "ns_unit.hero.hero_enum+index", "ns_unit.hero.hero_info"}) {
    EXPECT_NE(text.find(name), std::string::npos) << name;
  }

  // Without init() between saving and loading, the hero still in memory could satisfy the checks
  // below by itself.
  mine().init();
  ASSERT_TRUE(mgr_->load(ns_save_data::save_data_enum::type::HERO));
  ASSERT_NE(devo(), nullptr);
  EXPECT_EQ(devo()->exp(), 200);
  EXPECT_EQ(devo()->lv(), 11);
  EXPECT_EQ(devo()->awakening(), 7);
  EXPECT_NE(devo()->stat(), nullptr);

  {
    tw_test::expect_error e("Deserialize error");
    EXPECT_FALSE(mine().load_from_data(std::vector<std::uint8_t>{1, 2, 3}, false));
  }
  EXPECT_NE(devo(), nullptr);  // the previous hero stays

  auto& theirs = ns_unit::hero::hero_info_mgr_enemy::instance();
  // The other side's roster reads the same bytes and derives the same level, but its save is
  // refused.
  EXPECT_TRUE(theirs.load_from_data(bytes, true));
  EXPECT_EQ(theirs.get_lv(hero_enum::index::DEVO), 11);
  EXPECT_FALSE(theirs.save(false));
  EXPECT_EQ(hero_info_mgr::get_info_mgr(ns_team::team_enum::team_type::OTHER_TEAM), nullptr);
}

// A record from a file or another player is made fit: numbers clamped, bad entries dropped.
TEST_F(hero_roster_test, a_tampered_record_is_clamped_and_only_bad_indices_are_dropped) {
  struct row {
    std::int64_t exp;
    int awakening;
    std::int64_t want_exp;
    int want_awakening;
  };
  // Experience has a floor of 0 and awakening is held to 0 through 20. The last row sits on the
  // upper limit and must pass unchanged.
  for (const row& r : {row{-50, 25, 0, 20}, row{10, -3, 10, 0}, row{185, 20, 185, 20}}) {
    SCOPED_TRACE(testing::Message() << r.exp << ", " << r.awakening);
    ASSERT_TRUE(mine().load_from_data(
        record_of({{hero_enum::index::DEVO, r.exp, r.awakening}}, {hero_enum::index::DEVO}), false));
    ASSERT_NE(devo(), nullptr);
    EXPECT_EQ(devo()->exp(), r.want_exp);
    EXPECT_EQ(devo()->awakening(), r.want_awakening);
  }
  // An index that is no hero, and one repeating DEVO under another key, are dropped.
  const auto bad = static_cast<hero_enum::index>(7);
  ASSERT_TRUE(
      mine().load_from_data(record_of({{hero_enum::index::DEVO, 30, 2}, {bad, 30, 2}, {hero_enum::index::DEVO, 999, 9}},
                                      {hero_enum::index::DEVO, bad, hero_enum::index::END}),
                            false));
  EXPECT_EQ(mine().index_list(), (std::vector<hero_enum::index>{hero_enum::index::DEVO}));
  // 30 shows that the entry filed under DEVO won over the repeated one with 999.
  EXPECT_EQ(devo()->exp(), 30);
}

}  // namespace
