/*
 * Checks that data_struct keeps its keys in first-arrival order, and what three small records hold
 * by default. Values are read by key or by position in the key list, and a miss either way gives
 * an empty value, not a failure. Each test builds its own containers, so the tests can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "src/framework/core/data_struct.h"
#include "src/framework/core/minmax_data.h"
#include "src/framework/core/type_count_data.h"
#include "src/framework/core/type_index_data.h"

namespace {

TEST(DataStructTest, KeysKeepFirstArrivalOrder) {
  data_struct<int, int> d;
  d.add(5, 50);
  d.add(3, 30);
  d.add(9, 90);
  // A repeated key replaces the value but keeps its place, so the count stays 3.
  d.add(3, 33);
  EXPECT_EQ(d.index_list(), (std::vector<int>{5, 3, 9}));
  EXPECT_EQ(d.get_item(3), 33);
  EXPECT_EQ(d.count(), 3);

  EXPECT_TRUE(d.remove(3));
  EXPECT_FALSE(d.remove(3));
  EXPECT_EQ(d.index_list(), (std::vector<int>{5, 9}));
  EXPECT_EQ(d.get_item_using_list_index(1), 90);
  // Removal gave up the old place, so key 3 now joins at the end.
  d.add(3, 1);
  EXPECT_EQ(d.index_list(), (std::vector<int>{5, 9, 3}));

  // The owner may reorder the key list; positions follow it.
  std::sort(d.index_list().begin(), d.index_list().end());
  // Sorted, the keys are 3, 5, 9, so position 0 reaches key 3 and its latest value, 1.
  EXPECT_EQ(d.get_item_using_list_index(0), 1);
  EXPECT_TRUE(d.is_valid());
}

TEST(DataStructTest, AbsentKeysAndPositionsAnswerTheEmptyValue) {
  data_struct<int, std::shared_ptr<std::string>> refs;
  data_struct<int, bool> flags;
  data_struct<int, float> floats;
  data_struct<std::string, std::string> texts;
  refs.add(1, std::make_shared<std::string>("kept"));
  EXPECT_FALSE(refs.add(1, nullptr)) << "a null reference is refused";
  EXPECT_EQ(*refs.get_item(1), "kept");
  EXPECT_EQ(refs.get_item(2), nullptr);
  EXPECT_EQ(refs.get_item_using_list_index(-1), nullptr);
  // With one entry, count() is 1, the first position past the end.
  EXPECT_EQ(refs.get_item_using_list_index(refs.count()), nullptr);
  EXPECT_FALSE(flags.get_item(7));
  EXPECT_EQ(floats.get_item_using_list_index(0), 0.0f);
  EXPECT_EQ(texts.get_item("x"), "");
  EXPECT_TRUE(refs.reset());
  EXPECT_EQ(refs.count(), 0);
  EXPECT_TRUE(refs.is_valid());
}

struct mod10_equal {
  bool operator()(int a, int b) const { return a == b; }
};

TEST(DataStructTest, InitReplacesTheContents) {
  data_struct<int, int, std::hash<int>, mod10_equal> d{mod10_equal{}};
  d.add(1, 1);
  d.init();
  EXPECT_EQ(d.count(), 0);
  EXPECT_FALSE(d.has_item(1));
}

TEST(SmallRecordsTest, Defaults) {
  type_index_data ti;
  EXPECT_EQ(ti.type(), -1);
  EXPECT_EQ(ti.index(), -1);
  type_count_data<int> tc;
  EXPECT_EQ(tc.count(), 1);
  type_count_data<int> neg(4, -5);
  // A negative count is kept as given, not clamped to zero.
  EXPECT_EQ(neg.count(), std::int64_t{-5});
  minmax_data<float> mm;
  EXPECT_EQ(mm.min(), 0.0f);
  EXPECT_EQ(mm.max(), 0.0f);
}

}  // namespace
