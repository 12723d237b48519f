// Grants of the kinds the player-data owners do not hold: soldiers through the roster (a first
// copy the soldier, a later one a card) and experience to the hero, each saved by its roster.
#include <gtest/gtest.h>

#include <filesystem>

#include "src/model/battle/rules/ability/local_data.h"
#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/model/battle/unit/hero/local_data.h"
#include "src/model/battle/unit/soldier/local_data.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/model/player/reward_mgr.h"
#include "tests/model/player/player_fixture.h"

namespace {

using rtype = ns_reward::reward_enum::type;
using ns_unit::hero::hero_enum;
using ns_unit::soldier::soldier_enum;

class RewardOwnerTest : public player_fixture {
 protected:
  void SetUp() override {
    player_fixture::SetUp();
    ASSERT_TRUE(ns_ability::local_data::instance().load_data());
    ASSERT_TRUE(ns_unit::soldier::local_data::instance().load_data());
    ASSERT_TRUE(ns_unit::hero::local_data::instance().load_data());
    ns_reward::reward_mgr::instance().init();
  }
  static ns_reward::reward_mgr& rm() { return ns_reward::reward_mgr::instance(); }
};

TEST_F(RewardOwnerTest, SoldiersAndTheHerosExperienceAreGrantedThroughTheirRosters) {
  EXPECT_EQ(rm().take(rtype::EXP, 0, 5, nullptr, {}, false, true), nullptr);  // no hero yet
  auto& heroes = ns_unit::hero::hero_info_mgr_my::instance();
  ASSERT_NE(heroes.add_item(hero_enum::index::DEVO), nullptr);
  frames(40);
  std::filesystem::remove(ns_save_data::util_save::get_path(ns_save_data::save_data_enum::type::HERO));
  const auto exp = rm().take(rtype::EXP, 7, 5, nullptr, {}, false, true);  // the index is not read
  ASSERT_NE(exp, nullptr);
  EXPECT_EQ(heroes.get_item(hero_enum::index::DEVO)->lv(), 2);
  frames(40);
  EXPECT_TRUE(std::filesystem::exists(ns_save_data::util_save::get_path(ns_save_data::save_data_enum::type::HERO)));

  auto& soldiers = ns_unit::soldier::soldier_info_mgr_my::instance();
  ASSERT_NE(rm().take(rtype::SOLDIER, 0, 1, nullptr, {}, false, true), nullptr);
  const auto first = soldiers.get_item(static_cast<soldier_enum::index>(0));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->card(), 0);
  ASSERT_NE(rm().take(rtype::SOLDIER, 0, 1, nullptr, {}, false, true), nullptr);
  EXPECT_EQ(first->card(), 1);  // a second copy is a card
  EXPECT_EQ(rm().take(rtype::SOLDIER, 9999, 1, nullptr, {}, false, true), nullptr);  // no such row
  const ns_reward::reward_data no_row(rtype::SOLDIER, 9999, std::int64_t{1});
  EXPECT_FALSE(rm().take_util()->can_take(&no_row));  // and the check says so
  EXPECT_EQ(soldiers.count(), 1);
}

}  // namespace
