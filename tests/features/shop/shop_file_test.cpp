// The purchase counts in their file: a burst of purchases written once after the save delay, and
// the saved table replacing the counts whole when read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "src/features/shop/local_data.h"
#include "src/features/shop/shop_info_mgr.h"
#include "src/services/save/util_save.h"
#include "tests/model/player/player_fixture.h"

namespace {

using idx = ns_shop::shop_enum::index;
using kind = ns_save_data::save_data_enum::type;

class shop_file_test : public player_fixture {
 protected:
  void SetUp() override {
    player_fixture::SetUp();
    ASSERT_TRUE(ns_shop::local_data::instance().load_data());
  }
  void TearDown() override {
    ns_shop::local_data::instance().dispose();
    player_fixture::TearDown();
  }
  static ns_shop::shop_info_mgr& counts() { return ns_shop::shop_info_mgr::instance(); }
};

TEST_F(shop_file_test, a_burst_of_purchases_is_written_once_and_reads_back_whole) {
  const auto path = ns_save_data::util_save::get_path(kind::SHOP);
  std::vector<std::string> writes;
  ns_save_data::util_save::trace_hook = [&](std::string_view in_step, const std::string& in_path) {
    if (in_step == "write") writes.push_back(in_path);
  };
  ASSERT_TRUE(counts().add_buy_count(idx::KEY_RAID));
  ASSERT_TRUE(counts().add_buy_count(idx::KEY_RAID));
  ASSERT_TRUE(counts().add_buy_count(idx::KEY_PVP_BASIC));
  EXPECT_FALSE(counts().add_buy_count(idx::NONE));
  frames(6);
  EXPECT_FALSE(std::filesystem::exists(path));
  frames(12);
  ASSERT_TRUE(std::filesystem::exists(path));
  ns_save_data::util_save::trace_hook = nullptr;
  EXPECT_EQ(writes, std::vector<std::string>{path + ".tmp"});

  // What the file holds replaces the counts, rows bought since included.
  ASSERT_TRUE(counts().add_buy_count(idx::KEY_DUNGEON_DWARF));
  ASSERT_TRUE(mgr_->load(kind::SHOP));
  EXPECT_EQ(counts().index_list(), (std::vector<idx>{idx::KEY_RAID, idx::KEY_PVP_BASIC}));
  EXPECT_EQ(counts().get_buy_count(idx::KEY_RAID), 2);
  EXPECT_EQ(counts().get_buy_count(idx::KEY_DUNGEON_DWARF), 0);
}

}  // namespace
