// The soldier roster: grants (the soldier, then cards, held at the 64-bit maximum) and the
// SOLDIER save kind (a record that reads back, and a tampered or foreign record made fit).
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "src/model/battle/unit/soldier/local_data.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/framework/core/serializer.h"
#include "src/model/battle/unit/soldier/local_data.h"
#include "src/model/battle/unit/soldier/local_ability_have_data.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "tests/model/player/player_fixture.h"
#include "tests/support/expect_error.h"

namespace {

using ns_unit::soldier::soldier_enum;
using ns_unit::soldier::soldier_info_mgr;
using index = soldier_enum::index;
using record = ns_unit::soldier::soldier_info_record;
// Follows a soldier from its grant through the save record and back. Grants go through add_item on
// the player's roster, save_to_data turns the roster into bytes, and load_from_data rebuilds it
// from bytes, correcting the numbers and dropping entries that do not fit. Hand-made records from
// record_of take the same loading path as real saves, which is how values that the roster would
// not hold itself get in.
constexpr std::int64_t max64 = std::numeric_limits<std::int64_t>::max();

// Uses the sample soldier table as it stands: the tests rely on it having rows for MOMO and LENA
// and none for OOKA.
class soldier_roster_test : public player_fixture {
 protected:
  void SetUp() override {
    player_fixture::SetUp();
    ASSERT_TRUE(ns_unit::soldier::local_data::instance().load_data());
  }
  void TearDown() override {
    player_fixture::TearDown();
  }
  static soldier_info_mgr& mine() { return ns_unit::soldier::soldier_info_mgr_my::instance(); }
  // Pairs each key with a separate record, so that a key can disagree with the index inside its
  // record. The numbers go into the bytes unchecked; any clamping seen in a test was done by the
  // load.
  static std::vector<std::uint8_t> record_of(const std::vector<std::pair<index, record>>& in_entries) {
    soldier_info_mgr::saved_data data;
    for (const auto& [key, entry] : in_entries) data.items.add(key, std::make_shared<record>(entry));
    return serializer::ObjectToByteArraySerialize(data);
  }
};

TEST_F(soldier_roster_test, a_duplicate_grant_becomes_a_card_held_at_the_64_bit_maximum) {
  ASSERT_NE(mine().add_item(index::MOMO), nullptr);
  const auto lena = mine().add_item(index::LENA);
  ASSERT_NE(lena, nullptr);
  // The second grant returns the same object, not a copy, and shows up only as one more card.
  EXPECT_EQ(mine().add_item(index::LENA), lena);
  EXPECT_EQ(lena->lv(), 1);
  EXPECT_EQ(lena->awakening(), 0);
  EXPECT_EQ(lena->card(), 1);
  // LENA's index is lower than MOMO's, so this is the order of the grants, not of the indices.
  EXPECT_EQ(mine().index_list(), (std::vector<index>{index::MOMO, index::LENA}));
  EXPECT_EQ(mine().add_item(index::OOKA), nullptr);  // no row
  EXPECT_EQ(mine().add_item(index::NONE), nullptr);

  lena->set_card(max64);
  // One card more would overflow the signed 64-bit count; the grant still succeeds and the count
  // stays put.
  EXPECT_EQ(mine().add_item(index::LENA), lena);
  EXPECT_EQ(lena->card(), max64);
  // Derived reads of the row: MOMO caps at 100, LENA has no cap.
  lena->set_lv(5000);
  EXPECT_FALSE(lena->is_lv_max());
  mine().get_item(index::MOMO)->set_lv(100);
  EXPECT_TRUE(mine().get_item(index::MOMO)->is_lv_max());
  lena->set_awakening(10);
  EXPECT_TRUE(lena->is_awakening_max());
}

TEST_F(soldier_roster_test, the_soldier_kind_saves_and_loads_and_only_the_players_roster_saves) {
  mine().add_item(index::MOMO);
  const auto lena = mine().add_item(index::LENA);
  lena->set_lv(12);
  lena->set_awakening(3);
  lena->set_card(9);
  ASSERT_TRUE(mine().save(true));
  const std::vector<std::uint8_t> bytes = mine().save_to_data();
  const std::string text(bytes.begin(), bytes.end());
  // These type names are part of the saved bytes, so a changed name changes the save format.
  for (const char* name : {"ns_unit.soldier.soldier_info_mgr+saved_data", "ns_unit.soldier.soldier_index_comparer",
                           "ns_unit.soldier.soldier_enum+index", "ns_unit.soldier.soldier_info"}) {
    EXPECT_NE(text.find(name), std::string::npos) << name;
  }

  // Empties the roster first, so that what is found afterwards can only have come from the save.
  mine().init();
  ASSERT_TRUE(mgr_->load(ns_save_data::save_data_enum::type::SOLDIER));
  EXPECT_EQ(mine().index_list(), (std::vector<index>{index::MOMO, index::LENA}));
  const auto back = mine().get_item(index::LENA);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->lv(), 12);
  EXPECT_EQ(back->awakening(), 3);
  EXPECT_EQ(back->card(), 9);
  // Stats depend on the soldier's table row, so the load has to build them anew for LENA, who has
  // one.
  EXPECT_NE(back->stat(), nullptr);

  {
    // The scope ends right after the failing load, so the expected error covers that call alone.
    tw_test::expect_error e("Deserialize error");
    EXPECT_FALSE(mine().load_from_data(std::vector<std::uint8_t>{9, 9}, false));
  }
  EXPECT_EQ(mine().count(), 2);  // the previous soldiers stay

  auto& theirs = ns_unit::soldier::soldier_info_mgr_enemy::instance();
  EXPECT_TRUE(theirs.load_from_data(bytes, true));
  EXPECT_EQ(theirs.count(), 2);
  // The enemy roster can be filled from the same bytes but refuses to save, so it cannot replace
  // the player's own record.
  EXPECT_FALSE(theirs.save(false));
  EXPECT_EQ(soldier_info_mgr::get_info_mgr(ns_team::team_enum::team_type::OTHER_TEAM), nullptr);
}

// A record from a file or another player is made fit: numbers clamped, bad entries dropped. A
// soldier whose row is gone keeps its numbers but has no stats.
TEST_F(soldier_roster_test, a_tampered_record_is_clamped_and_only_bad_indices_are_dropped) {
  struct row {
    record saved;
    int lv, awakening;
    std::int64_t card;
  };
  // Level is held to at least 1, awakening to 0 to 10, cards to at least 0: {0, -2, -5} becomes
  // {1, 0, 0}, and an awakening of 14 becomes 10. Numbers already in range, up to the largest card
  // count, come through unchanged.
  for (const row& r : {row{{index::LENA, 0, -2, -5}, 1, 0, 0}, row{{index::LENA, -7, 14, 3}, 1, 10, 3},
                       row{{index::LENA, 40, 10, max64}, 40, 10, max64}}) {
    SCOPED_TRACE(testing::Message() << r.saved.lv << ", " << r.saved.awakening << ", " << r.saved.card);
    ASSERT_TRUE(mine().load_from_data(record_of({{index::LENA, r.saved}}), false));
    const auto lena = mine().get_item(index::LENA);
    ASSERT_NE(lena, nullptr);
    EXPECT_EQ(lena->lv(), r.lv);
    EXPECT_EQ(lena->awakening(), r.awakening);
    EXPECT_EQ(lena->card(), r.card);
  }
  const auto out_of_range = static_cast<index>(31);
  // Of five entries two survive. The out-of-range index and NONE are dropped, and so is the LENA
  // key whose record says MOMO. The load replaces the roster, so the LENA left by the loop is gone
  // too.
  ASSERT_TRUE(mine().load_from_data(record_of({{index::MOMO, {index::MOMO, 2, 1, 4}},
                                               {out_of_range, {out_of_range, 2, 1, 4}},
                                               {index::NONE, {index::NONE, 2, 1, 4}},
                                               {index::LENA, {index::MOMO, 9, 9, 9}},
                                               {index::OOKA, {index::OOKA, 3, 0, 0}}}),
                                    false));
  EXPECT_EQ(mine().index_list(), (std::vector<index>{index::MOMO, index::OOKA}));
  // Still MOMO's own level 2: the 9 from the mismatched LENA entry did not reach it.
  EXPECT_EQ(mine().get_item(index::MOMO)->lv(), 2);
  EXPECT_EQ(mine().get_item(index::OOKA)->lv(), 3);
  EXPECT_EQ(mine().get_item(index::OOKA)->stat(), nullptr);  // no row in the sample table
}

}  // namespace
