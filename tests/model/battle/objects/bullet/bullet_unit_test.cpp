// The bullet-unit table: each row's bullets in slot order without the empty slots.
#include <gtest/gtest.h>

#include <vector>

#include "engine/resources/resources.h"
#include "src/model/battle/objects/bullet/bullet_mgr.h"
#include "src/model/battle/objects/bullet/local_bullet_unit_data.h"

namespace {

using bullet = ns_bullet::bullet_enum::index;

// A missing row gives the single value -100 instead of an empty list, so a test can tell a row
// that does not exist from one that exists without bullets.
std::vector<int> bullets_of(int in_row) {
  std::vector<int> out;
  const auto row = ns_bullet::bullet_mgr::instance().get_bullet_unit_data(in_row);
  if (!row) return {-100};
  for (const auto& b : row->bullet_info_list()) out.push_back(static_cast<int>(b.bullet_index()));
  return out;
}

class bullet_unit_test : public ::testing::Test {
 protected:
  // The table is a singleton that outlives each test, so it is emptied on both sides: the test's
  // first lookup expects null and would fail on rows left loaded.
  void SetUp() override { ns_bullet::local_bullet_unit_data::instance().dispose(); }
  void TearDown() override { ns_bullet::local_bullet_unit_data::instance().dispose(); }
};

TEST_F(bullet_unit_test, rows_list_their_bullets_in_slot_order) {
  EXPECT_EQ(ns_bullet::bullet_mgr::instance().get_bullet_unit_data(0), nullptr);  // not loaded
  ASSERT_TRUE(ns_bullet::local_bullet_unit_data::instance().load_data());
  EXPECT_EQ(bullets_of(0), (std::vector<int>{0}));
  EXPECT_EQ(bullets_of(1), (std::vector<int>{1, 1, 2}));
  EXPECT_EQ(bullets_of(2), (std::vector<int>{3, 4}));  // an empty slot in between
  // Row 3 exists but has no bullets; a missing row would give {-100} and fail here.
  EXPECT_TRUE(bullets_of(3).empty());
  EXPECT_EQ(ns_bullet::bullet_mgr::instance().get_bullet_unit_data(2)->index(), 2);
  // Indexes on either side of the rows answer null.
  EXPECT_EQ(ns_bullet::bullet_mgr::instance().get_bullet_unit_data(4), nullptr);
  EXPECT_EQ(ns_bullet::bullet_mgr::instance().get_bullet_unit_data(-1), nullptr);
}

}  // namespace
