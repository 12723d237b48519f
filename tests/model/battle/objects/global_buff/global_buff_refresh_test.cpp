// The team-wide buff store refreshed from all its sources at once: who is let through, that every
// source rebuilds (forced), and what the hero and soldier sources publish.
#include "src/model/battle/objects/global_buff/global_buff_mgr.h"

#include <gtest/gtest.h>

#include "src/model/battle/objects/global_buff/global_buff_ability_mgr.h"

#include "src/model/battle/unit/soldier/local_data.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "tests/model/battle/unit/hero/hero_progress_fixture.h"

namespace {

using part = ns_global_buff::global_buff_enum::part;
using scene = ns_scene::scene_enum::index;
using team = ns_team::team_enum::team_type;

// Adds the soldier table to the hero progress set-up, since refresh_all also asks the soldier
// source. The tests publish through global_buff_mgr and read back the number of entries from
// global_buff_ability_mgr by side, scene and part.
class global_buff_refresh_test : public hero_progress_fixture {
 protected:
  void SetUp() override {
    hero_progress_fixture::SetUp();
    ASSERT_TRUE(ns_unit::soldier::local_data::instance().load_data());
  }
  static ns_global_buff::global_buff_mgr& store() { return ns_global_buff::global_buff_mgr::instance(); }
  static std::size_t count(team in_team, scene in_scene, part in_part) {
    return static_cast<std::size_t>(
        ns_global_buff::global_buff_ability_mgr::instance().ability_count(in_team, in_scene, in_part));
  }
};

// An entry planted by hand serves as the probe: a refused refresh must leave it alone, an accepted
// one replaces it.
TEST_F(global_buff_refresh_test, refused_sides_and_scenes_ask_no_source) {
  const ns_ability::ability_stat_data attack(ns_ability::ability_enum::index(1), 0.1f, 1.0f, 0.0f, 0.0f,
                                             ns_skill::skill_enum::target_type::TEAM_MY, ns_unit::stat_enum::index::NONE);
  // Adding for the enemy in the campaign is allowed; it is the refresh that is refused there.
  ASSERT_TRUE(store().add(scene::GAME, part::HERO, &attack, team::ENEMY_TEAM, -1));
  EXPECT_FALSE(store().refresh_all(scene::GAME, team::ENEMY_TEAM, false));
  EXPECT_FALSE(store().refresh_all(scene::NONE, team::MY_TEAM, false));
  EXPECT_FALSE(store().refresh_all(scene::GAME, team::NONE, false));
  EXPECT_EQ(count(team::ENEMY_TEAM, scene::GAME, part::HERO), 1u);  // untouched
  // The opponent's side in PvP: the sources rebuild its parts from the opponent's rosters.
  ASSERT_TRUE(store().add(scene::PVP_BASIC, part::HERO, &attack, team::ENEMY_TEAM, -1));
  auto& their_levelups = ns_unit::hero::hero_levelup_info_mgr_enemy::instance();
  ASSERT_TRUE(their_levelups.add_item(levelup_index::CRITICAL_RATIO, 1));
  ASSERT_TRUE(their_levelups.add_item(levelup_index::CRITICAL_PROB, 1));
  EXPECT_TRUE(store().refresh_all(scene::PVP_BASIC, team::ENEMY_TEAM, true));
  // The two level-ups make up the 2, so the attack entry planted above was cleared by the rebuild.
  EXPECT_EQ(count(team::ENEMY_TEAM, scene::PVP_BASIC, part::HERO), 2u);
  // Refreshing the opponent's side writes nothing to my hero part.
  EXPECT_EQ(count(team::MY_TEAM, scene::PVP_BASIC, part::HERO), 0u);
}

TEST_F(global_buff_refresh_test, every_source_rebuilds_even_a_part_built_before) {
  ASSERT_TRUE(levelups().add_item(levelup_index::ATTACK, 1));
  // This first refresh builds the part from the attack level-up and marks it as built, which is
  // why the two calls after it return false.
  ASSERT_TRUE(heroes().refresh_global_buff(scene::GAME, team::MY_TEAM, false, false, false));
  EXPECT_FALSE(heroes().refresh_global_buff(scene::GAME, team::MY_TEAM, false, false, false));  // built
  EXPECT_FALSE(heroes().refresh_global_buff(scene::GAME, team::ENEMY_TEAM, false, false, false));  // any side
  // Added after the part was built, so an unforced refresh would skip it and leave 1 entry. The 2
  // found below show that refresh_all forces the hero source.
  ASSERT_TRUE(levelups().add_item(levelup_index::CRITICAL_PROB, 1));
  // A soldier lends its owned gold ability to its side in the campaign only.
  ASSERT_NE(ns_unit::soldier::soldier_info_mgr_my::instance().add_item(ns_unit::soldier::soldier_enum::index(0)),
            nullptr);
  ASSERT_TRUE(store().refresh_all(scene::GAME, team::MY_TEAM, false));
  EXPECT_EQ(count(team::MY_TEAM, scene::GAME, part::HERO), 2u);
  EXPECT_EQ(count(team::MY_TEAM, scene::GAME, part::SOLDIER), 1u);
  ASSERT_TRUE(store().refresh_all(scene::DUNGEON_FLAME, team::MY_TEAM, false));
  // Hero level-ups count in the dungeon too, unlike the soldier's gold ability.
  EXPECT_EQ(count(team::MY_TEAM, scene::DUNGEON_FLAME, part::HERO), 2u);
  EXPECT_EQ(count(team::MY_TEAM, scene::DUNGEON_FLAME, part::SOLDIER), 0u);
  // A growth stat at level 0 adds nothing.
  growth().add_item(growth_index::ATTACK, false);
  ASSERT_TRUE(store().refresh_all(scene::GAME, team::MY_TEAM, false));
  EXPECT_EQ(count(team::MY_TEAM, scene::GAME, part::HERO), 2u);
  // Empties the side without asking the sources to rebuild, so the count is 0 although the
  // level-ups are still there.
  EXPECT_TRUE(store().reset(team::MY_TEAM));
  EXPECT_EQ(count(team::MY_TEAM, scene::GAME, part::HERO), 0u);
}

// The first add is the accepted case. Each later one changes a single thing about it (scene, side,
// ratio, target, ability or the data pointer), so each refusal has one cause.
TEST_F(global_buff_refresh_test, the_store_refuses_what_is_no_team_buff) {
  using target = ns_skill::skill_enum::target_type;
  const auto make = [](int in_index, float in_ratio, target in_target) {
    return ns_ability::ability_stat_data(ns_ability::ability_enum::index(in_index), in_ratio, 1.0f, 0.0f, 0.0f,
                                         in_target, ns_unit::stat_enum::index::NONE);
  };
  const auto gold = make(25, 0.1f, target::TEAM_MY);
  EXPECT_TRUE(store().add(scene::GAME, part::TROPHY, &gold, team::MY_TEAM, -1));
  // The flame dungeon does take buffs, as its hero part in the test above shows; it is this gold
  // ability that is refused there.
  EXPECT_FALSE(store().add(scene::DUNGEON_FLAME, part::TROPHY, &gold, team::MY_TEAM, -1));
  EXPECT_FALSE(store().add(scene::GAME, part::TROPHY, &gold, team::OTHER_TEAM, -1));
  EXPECT_FALSE(store().add(scene::LOGIN, part::TROPHY, &gold, team::MY_TEAM, -1));
  const auto zero = make(25, 0.0f, target::TEAM_MY);
  EXPECT_FALSE(store().add(scene::GAME, part::TROPHY, &zero, team::MY_TEAM, -1));
  // A buff aimed at its own unit does not belong in a store shared by a side.
  const auto own_unit = make(25, 0.1f, target::MYSELF);
  EXPECT_FALSE(store().add(scene::GAME, part::TROPHY, &own_unit, team::MY_TEAM, -1));
  // Index 0 is the plain attack; the first test adds the team-wide form, index 1, which is
  // accepted.
  const auto not_team_wide = make(0, 0.1f, target::TEAM_MY);
  EXPECT_FALSE(store().add(scene::GAME, part::TROPHY, &not_team_wide, team::MY_TEAM, -1));
  EXPECT_FALSE(store().add(scene::GAME, part::TROPHY, nullptr, team::MY_TEAM, -1));
}

}  // namespace
