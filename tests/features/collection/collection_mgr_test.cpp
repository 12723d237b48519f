// What a collection's level-up costs, and when a collection is at its top level.
#include "src/features/collection/collection_mgr.h"

#include <gtest/gtest.h>

#include "src/features/collection/collection_info_mgr.h"
#include "src/features/collection/local_data.h"
#include "src/main/composition_root.h"

namespace {

using collection = ns_collection::collection_enum::index;

// A level-up from level lv costs start + add x lv while lv is from 0 up to one below the cap, and
// -1 means there is none to buy. With the row (3, 5, 2), level 2 costs 5 + 2 x 2 = 9 and level 3,
// the cap, gives -1. A negative level, a zero start cost and a collection without a row give -1
// too.
TEST(collection_mgr_test, level_up_costs_grow_per_level_and_stop_at_the_cap) {
  tenthwave::composition_root::reset_state();
  // Rows go straight into the table here, so the test depends on no data file.
  auto add = [](collection in_index, int in_max, int in_start, int in_add) {
    ns_collection::local_data::instance().add_data(
        static_cast<int>(in_index), std::make_shared<ns_collection::collection_data>(ns_collection::collection_data{
                                        in_index, "", "", in_max, in_start, in_add, nullptr}));
  };
  add(collection::COLLECTION_0, 3, 5, 2);
  add(collection::COLLECTION_1, -1, 5, 2);  // no cap
  add(collection::COLLECTION_2, 0, 5, 2);   // no level-up at all
  add(collection::COLLECTION_3, 3, 0, 2);   // cost not set
  const auto& m = ns_collection::collection_mgr::instance();
  const struct {
    collection index;
    int lv;
    std::int64_t cost;
  } cases[] = {{collection::COLLECTION_0, 0, 5},     {collection::COLLECTION_0, 2, 9},
               {collection::COLLECTION_0, 3, -1},    {collection::COLLECTION_0, -1, -1},
               {collection::COLLECTION_1, 100, 205}, {collection::COLLECTION_2, 0, -1},
               {collection::COLLECTION_3, 0, -1},    {collection::COLLECTION_4, 0, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(m.get_levelup_cost(c.index, c.lv), c.cost) << static_cast<int>(c.index) << " lv " << c.lv;
  }

  auto& mine = ns_collection::collection_info_mgr_my::instance();
  EXPECT_FALSE(mine.add_item(collection::COLLECTION_0, 0, false));
  EXPECT_FALSE(mine.add_item(collection::NONE, 1, false));
  ASSERT_TRUE(mine.add_item(collection::COLLECTION_0, 4, false));
  // A second add lands on the same entry: 4 + 3 gives the 7 copies below, and adding by itself
  // leaves the level at 0.
  ASSERT_TRUE(mine.add_item(collection::COLLECTION_0, 3, false));
  auto entry = mine.get_item(collection::COLLECTION_0);
  EXPECT_EQ(entry->lv(), 0);
  EXPECT_EQ(entry->count(), 7);
  EXPECT_FALSE(entry->is_lv_max());
  // The cap comes from the row, so the entry turns to its top level at exactly 3.
  entry->set_lv(3);
  EXPECT_TRUE(entry->is_lv_max());
  // A collection without a row is refused: held, it would count in the save's recency figure.
  EXPECT_FALSE(mine.add_item(collection::COLLECTION_5, 1, false));
  EXPECT_FALSE(mine.add_item(static_cast<collection>(-7), 1, false));
  // The four refused adds left no entry behind; just COLLECTION_0 is held.
  EXPECT_EQ(mine.count(), 1);
  // An entry made directly, past add_item's check, counts as being at its top level when it has no
  // row.
  EXPECT_TRUE(ns_collection::collection_info(collection::COLLECTION_5).is_lv_max());  // no row
  tenthwave::composition_root::reset_state();
}

}  // namespace
