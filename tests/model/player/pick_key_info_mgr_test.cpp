// The pick-key store: its saved record in the closed generic form, and a change of held keys
// reaching the keys' refresh listeners (the store's delayed refresh, then the keys' one-frame
// refresh, so a burst of changes arrives as one event with the last key).
#include "src/model/player/pick_key_info_mgr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/nrbf/binding.h"
#include "src/framework/core/serializer_codec.h"
#include "src/model/player/pick_key_mgr.h"
#include "tests/model/player/player_fixture.h"

namespace {

using index = ns_pick_key::pick_key_enum::index;
using saved = ns_pick_key::pick_key_info_mgr::saved_data;

const std::string gen_library = "gen, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

class PickKeyStoreTest : public player_fixture {
 protected:
  ns_pick_key::pick_key_info_mgr& store() { return ns_pick_key::pick_key_info_mgr::instance(); }
};

void expect_keys(const saved& s) {
  EXPECT_EQ(s.items.index_list(), (std::vector<index>{index::SOLDIER, index::TROPHY_STAR_5}));
  const auto* soldier = s.items.find(index::SOLDIER);
  const auto* trophy = s.items.find(index::TROPHY_STAR_5);
  ASSERT_TRUE(soldier && trophy);
  EXPECT_EQ(soldier->index(), index::SOLDIER);
  EXPECT_EQ(soldier->value(), 3);
  EXPECT_EQ(soldier->max_value(), -1);
  EXPECT_EQ(trophy->index(), index::TROPHY_STAR_5);
  EXPECT_EQ(trophy->value(), 12);
  EXPECT_EQ(trophy->max_value(), -1);
}

// The store's record is the generic record closed over the pick-key index, with enum keys and
// the pick-key comparer, as a standard writer lays it out: that writer's file reads to its
// values, and the same values write to the same bytes.
TEST_F(PickKeyStoreTest, SavedRecordIsTheIndependentWritersClosedGenericRecord) {
  const std::vector<std::uint8_t> want = vector_file("pick_key_store.bin");
  saved s;
  std::string error;
  ASSERT_TRUE(engine::nrbf::read_stream(want, s, error)) << error;
  expect_keys(s);

  const std::vector<std::uint8_t> written = engine::nrbf::write_stream(s, gen_library);
  std::size_t at = 0;
  while (at < written.size() && at < want.size() && written[at] == want[at]) ++at;
  EXPECT_TRUE(at == written.size() && at == want.size())
      << "first difference at byte " << at << " of " << want.size() << " (written " << written.size() << ")";
}

// The store loads that file and saves the same record under the game's library.
TEST_F(PickKeyStoreTest, StoreLoadsTheFileAndSavesTheSameRecord) {
  ASSERT_TRUE(store().load_from_data(vector_file("pick_key_store.bin"), false));
  EXPECT_EQ(store().get_value_int(static_cast<int>(index::SOLDIER)), 3);
  EXPECT_EQ(store().get_value_int(static_cast<int>(index::TROPHY_STAR_5)), 12);
  EXPECT_EQ(store().get_value_int(static_cast<int>(index::SOLDIER_STAR_5)), 0);

  saved back;
  std::string error;
  ASSERT_TRUE(engine::nrbf::read_stream(store().save_to_data(), back, error)) << error;
  expect_keys(back);
}

class PickKeyRefreshTest : public player_fixture {
 protected:
  void SetUp() override {
    player_fixture::SetUp();
    ns_pick_key::pick_key_mgr::instance().event_refresh.add(this, &PickKeyRefreshTest::onRefresh);
  }
  void TearDown() override {
    ns_pick_key::pick_key_mgr::instance().event_refresh.remove(this, &PickKeyRefreshTest::onRefresh);
    player_fixture::TearDown();
  }
  void onRefresh(index in_key) { heard.push_back(in_key); }

  std::vector<index> heard;
};

TEST_F(PickKeyRefreshTest, ABurstOfChangesArrivesAsOneEventWithTheLastKey) {
  auto& keys = ns_pick_key::pick_key_info_mgr::instance();
  ASSERT_TRUE(keys.add_item(index::SOLDIER, 2, false, false));
  ASSERT_TRUE(keys.add_item(index::TROPHY, 1, false, false));
  frames(1);
  EXPECT_TRUE(heard.empty());
  frames(2);
  EXPECT_EQ(heard, std::vector<index>{index::TROPHY});
  EXPECT_EQ(keys.get_value(index::SOLDIER), 2);
}

}  // namespace
