// The flame and vorun dungeons' stores over their shared base: the unlocked levels of a loaded
// record are counted, and init starts a fresh record with level 1 played again.
#include <gtest/gtest.h>

#include <memory>

#include "src/framework/core/serializer.h"
#include "src/features/dungeon/flame/dungeon_flame_info_mgr.h"
#include "src/features/dungeon/vorun/dungeon_vorun_info_mgr.h"

namespace {

template <class Store>
class dungeon_lv_store_test : public ::testing::Test {
 protected:
  void SetUp() override { Store::instance().init(); }
  void TearDown() override { Store::instance().init(); }
};

using stores = ::testing::Types<ns_dungeon::flame::dungeon_flame_info_mgr, ns_dungeon::vorun::dungeon_vorun_info_mgr>;
TYPED_TEST_SUITE(dungeon_lv_store_test, stores);

TYPED_TEST(dungeon_lv_store_test, counts_the_loaded_levels_and_init_starts_again_at_level_1) {
  TypeParam& store = TypeParam::instance();
  EXPECT_EQ(store.count(), 0);
  EXPECT_EQ(store.select_lv(), 1);

  typename TypeParam::saved_data record;
  using info = typename decltype(record.items)::value_type::element_type;
  for (int lv : {1, 2, 3}) {
    auto level = std::make_shared<info>();
    level->lv = lv;
    record.items.add(lv, level);
  }
  ASSERT_TRUE(store.load_from_data(serializer::ObjectToByteArraySerialize(record)));
  store.set_select_lv(3);
  EXPECT_EQ(store.count(), 3);
  EXPECT_EQ(store.select_lv(), 3);

  store.init();
  EXPECT_EQ(store.count(), 0);
  EXPECT_EQ(store.select_lv(), 1);
}

}  // namespace
