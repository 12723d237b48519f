// A change of held gacha keys reaches the keys' refresh listeners: the store's own delayed refresh,
// then the keys' one-frame refresh, so a burst of changes arrives as one event with the last key.
#include "src/player/pick_key_info_mgr.h"

#include <gtest/gtest.h>

#include <vector>

#include "src/features/pick_key/pick_key_mgr.h"
#include "tests/player/player_fixture.h"

namespace {

using key = ns_pick_key::pick_key_enum::index;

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
  void onRefresh(key in_key) { heard.push_back(in_key); }

  std::vector<key> heard;
};

TEST_F(PickKeyRefreshTest, ABurstOfChangesArrivesAsOneEventWithTheLastKey) {
  auto& keys = ns_pick_key::pick_key_info_mgr::instance();
  ASSERT_TRUE(keys.add_item(static_cast<int>(key::SOLDIER), 2, false, false));
  ASSERT_TRUE(keys.add_item(static_cast<int>(key::TROPHY), 1, false, false));
  frames(1);
  EXPECT_TRUE(heard.empty());
  frames(2);
  EXPECT_EQ(heard, std::vector<key>{key::TROPHY});
  EXPECT_EQ(keys.get_value(static_cast<int>(key::SOLDIER)), 2);
}

}  // namespace
