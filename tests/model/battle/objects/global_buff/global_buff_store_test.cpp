// The team-wide buff store: what it refuses, which units an entry reaches, the team sums across
// parts, the copy into a unit's abilities, and what a dead maker takes back.
#include <gtest/gtest.h>

#include <vector>

#include "src/model/battle/objects/global_buff/global_buff_ability_mgr.h"
#include "src/model/battle/objects/global_buff/global_buff_mgr.h"
#include "src/model/battle/rules/ability/ability_container.h"
#include "tests/model/battle/objects/team/team_fixture.h"

namespace {

using ability = ns_ability::ability_enum::index;
using part = ns_global_buff::global_buff_enum::part;
using scene = ns_scene::scene_enum::index;
using target = ns_skill::skill_enum::target_type;
using range = ns_unit::unit_enum::range_type;

// Plain attack and its team-wide twin (stored under the plain one); the gold bonus of the stage.
constexpr ability ATK = ability(0);
// Buffs go in as ATK_GLOBAL but are filed as ATK, so the tests add with this one and ask for the
// plain one.
constexpr ability ATK_GLOBAL = ability(1);
constexpr ability GOLD = ability::GOLD_ADD_STAGE;

// Two objects work together here: front() checks an add and decides whether it is stored, while
// store() holds the entries and answers the ratios. Both are singletons shared by the whole test
// program, so the store is emptied before and after each test.
class global_buff_store_test : public team_fixture {
 protected:
  void SetUp() override {
    team_fixture::SetUp();
    store().reset();
  }
  void TearDown() override {
    store().reset();
    team_fixture::TearDown();
  }
  static ns_global_buff::global_buff_mgr& front() { return ns_global_buff::global_buff_mgr::instance(); }
  static ns_global_buff::global_buff_ability_mgr& store() {
    return ns_global_buff::global_buff_ability_mgr::instance();
  }
  // Goes through the front so that its checks apply. The maker id ties an entry to the unit that
  // made it; -1 ties it to no unit, so a death does not take it back.
  static bool add(scene in_scene, part in_part, ability in_ability, float in_ratio, target in_target,
                  team in_maker = team::MY_TEAM, int in_maker_id = -1) {
    const ns_ability::ability_stat_data data(in_ability, in_ratio, 1.0f, 0.0f, 0.0f, in_target,
                                             ns_unit::stat_enum::index::NONE);
    return front().add(in_scene, in_part, &data, in_maker, in_maker_id);
  }
  // Team queries ask for kind TEAM and index 0 with no range, which is where an entry made for
  // TEAM_MY is found.
  static float team_ratio(ability in_ability, scene in_scene, team in_team, int in_index = 0) {
    return store().get_ratio(in_ability, in_scene, in_team, kind::TEAM, in_index, range::NONE);
  }
  // The store's abilities that reach such a unit, copied as a unit copies them.
  static float unit_ratio(team in_maker, team in_team, kind in_kind, int in_index, range in_range,
                          ability in_ability = ATK) {
    // A fresh container per call holds just what this refresh copied, so the ratio is the sum of
    // the entries that reach the unit, and 0 if none do.
    ns_ability::ability_container into;
    store().refresh(in_maker, scene::GAME, in_team, in_kind, in_index, in_range, &into, nullptr);
    return into.get_ratio(in_ability, false);
  }
};

TEST_F(global_buff_store_test, refusals_leave_the_store_unchanged) {
  EXPECT_FALSE(add(scene::GAME, part::HERO, ATK_GLOBAL, 0.0f, target::ALL));
  // This is the smallest float above 0. A comparison with exactly 0 would let it in, so the check
  // has to work with a margin.
  EXPECT_FALSE(add(scene::GAME, part::HERO, ATK_GLOBAL, 1e-45f, target::ALL));  // about 0
  EXPECT_FALSE(add(scene::GAME, part::HERO, ATK, 0.1f, target::ALL));           // not a team-wide row
  EXPECT_FALSE(add(scene::GAME, part::HERO, ATK_GLOBAL, 0.1f, target::ONE));
  EXPECT_FALSE(add(scene::GAME, part::HERO, ATK_GLOBAL, 0.1f, target::MYSELF));
  EXPECT_FALSE(add(scene::GAME, part::HERO, ATK_GLOBAL, 0.1f, target::ALL, team::OTHER_TEAM));
  EXPECT_FALSE(add(scene::LOGIN, part::HERO, ATK_GLOBAL, 0.1f, target::ALL));
  EXPECT_FALSE(add(scene::GAME, part::NONE, ATK_GLOBAL, 0.1f, target::ALL));
  // The flame dungeon is one of the listed scenes, so the refusal comes from the gold ability and
  // not from the scene as such.
  EXPECT_FALSE(add(scene::DUNGEON_FLAME, part::TROPHY, GOLD, 0.5f, target::TEAM_MY));  // main stage only
  EXPECT_FALSE(front().add(scene::GAME, part::HERO, nullptr, team::MY_TEAM, -1));
  // Nine part values times seven scenes give 63 counts on my side, which shows that a refused add
  // leaves nothing behind there.
  for (int p = 0; p < 9; ++p) {
    for (scene s : ns_global_buff::global_buff_mgr::dungeon_index_list()) {
      EXPECT_EQ(store().ability_count(team::MY_TEAM, s, part(p)), 0);
    }
  }
  // The comparison covers the order as well as the members. LOGIN is not among them, in line with
  // its refusal above.
  EXPECT_EQ(ns_global_buff::global_buff_mgr::dungeon_index_list(),
            (std::vector<scene>{scene::GAME, scene::DUNGEON_DWARF, scene::DUNGEON_FLAME, scene::DUNGEON_GATE,
                                scene::PVP_BASIC, scene::DUNGEON_VORUN, scene::RAID_NIGHTCAT}));
  // This side has no holder at all, so a caller must be ready for null.
  EXPECT_EQ(store().get_item(team::OTHER_TEAM), nullptr);
}

TEST_F(global_buff_store_test, team_sums_add_up_across_parts_and_see_team_entries_only) {
  // These ratios are exact in binary, so the sum carries no rounding: 0.25 from HERO plus 0.5 and
  // 0.125 from TROPHY give 0.875.
  ASSERT_TRUE(add(scene::GAME, part::HERO, GOLD, 0.25f, target::TEAM_MY));
  ASSERT_TRUE(add(scene::GAME, part::TROPHY, GOLD, 0.5f, target::TEAM_MY));
  ASSERT_TRUE(add(scene::GAME, part::TROPHY, GOLD, 0.125f, target::TEAM_MY));  // merged into one entry
  // The second trophy add has the same ability, side and target as the first, so it raises that
  // entry to 0.625 instead of making another.
  EXPECT_EQ(store().get_ability_item_using_team(team::MY_TEAM, scene::GAME, part::TROPHY)->items().size(), 1u);
  EXPECT_FLOAT_EQ(team_ratio(GOLD, scene::GAME, team::MY_TEAM), 0.875f);
  EXPECT_EQ(team_ratio(GOLD, scene::GAME, team::ENEMY_TEAM), 0.0f);
  EXPECT_EQ(team_ratio(GOLD, scene::DUNGEON_GATE, team::MY_TEAM), 0.0f);
  EXPECT_EQ(team_ratio(GOLD, scene::NONE, team::MY_TEAM), 0.0f);
  // Entries made for TEAM_ENEMY sit under index 1, which the team queries do not ask for.
  ASSERT_TRUE(add(scene::GAME, part::HERO, GOLD, 4.0f, target::TEAM_ENEMY));
  // A leak would be plain to see, as another 4.0 would give 4.875.
  EXPECT_FLOAT_EQ(team_ratio(GOLD, scene::GAME, team::MY_TEAM), 0.875f);
  // A unit never sees team entries, and a team query never sees unit entries.
  EXPECT_EQ(unit_ratio(team::MY_TEAM, team::MY_TEAM, kind::HERO, 0, range::SHORT, GOLD), 0.0f);
  // ALL names units, so this becomes a unit entry: a soldier of mine gets the 0.5, a team query
  // gets 0.
  ASSERT_TRUE(add(scene::GAME, part::HERO, ATK_GLOBAL, 0.5f, target::ALL));
  EXPECT_EQ(team_ratio(ATK, scene::GAME, team::MY_TEAM), 0.0f);
  // Emptied, the side answers 0 until its sources publish again.
  ASSERT_TRUE(front().reset(team::MY_TEAM));
  EXPECT_EQ(team_ratio(GOLD, scene::GAME, team::MY_TEAM), 0.0f);
  // Without the reset this soldier would still get the 0.5 added for ALL.
  EXPECT_EQ(unit_ratio(team::MY_TEAM, team::MY_TEAM, kind::SOLDIER, 0, range::SHORT), 0.0f);
}

TEST_F(global_buff_store_test, the_target_side_is_relative_to_the_maker) {
  // The opponent's bonus for its own side reaches the opponent's units, not mine.
  ASSERT_TRUE(add(scene::GAME, part::SOLDIER, ATK_GLOBAL, 0.2f, target::ALL, team::ENEMY_TEAM));
  EXPECT_FLOAT_EQ(unit_ratio(team::ENEMY_TEAM, team::ENEMY_TEAM, kind::SOLDIER, 0, range::SHORT), 0.2f);
  // The first argument picks whose entries are searched, the second the side of the unit asking.
  // The opponent's entry is found but aimed at the opponent's own side, so my soldier gets 0.
  EXPECT_EQ(unit_ratio(team::ENEMY_TEAM, team::MY_TEAM, kind::SOLDIER, 0, range::SHORT), 0.0f);
  // Stored under the plain ability it raises.
  const auto* held = store().get_ability_item_using_team(team::ENEMY_TEAM, scene::GAME, part::SOLDIER);
  // An empty list must stop the test here, because the next lines read its first item.
  ASSERT_EQ(held->items().size(), 1u);
  EXPECT_EQ(held->items()[0]->team_type_of(), team::ENEMY_TEAM);
  // Added as ATK_GLOBAL but filed under ATK alone, which is what lets a unit asking for its plain
  // attack find it.
  EXPECT_EQ(*held->items()[0]->data().index_list(), std::vector<ability>{ATK});
  EXPECT_EQ(held->items()[0]->data().unit_name(), "global_ENEMY_TEAM");
}

// Which units an entry reaches: a table of entries against units.
TEST_F(global_buff_store_test, entries_reach_the_units_their_target_names) {
  using ns_global_buff::global_buff_ability;
  using ns_global_buff::global_buff_target_data;
  // Kind NONE, index -1 and range NONE each leave that filter open; the maker, and so the side
  // reached, is fixed to mine.
  const auto entry = [](kind in_kind, int in_index, range in_range) {
    global_buff_target_data t(team::MY_TEAM);
    t.set_unit_type(in_kind);
    t.set_unit_index(in_index);
    t.set_range_type(in_range);
    return ns_global_buff::global_buff_ability_data(t);
  };
  struct row {
    kind entry_kind;
    int entry_index;
    range entry_range;
    team unit_team;
    kind unit_kind;
    int unit_index;
    range unit_range;
    bool reaches;
  };
  // Side, kind, index and range must all agree, and an open filter agrees with any unit. TEAM
  // stands apart: a TEAM entry matches a TEAM query but no soldier, and even the fully open entry
  // does not match a TEAM query. EXCEPT_HERO takes in soldiers, monsters and game objects.
  const std::vector<row> rows = {
      {kind::NONE, -1, range::NONE, team::MY_TEAM, kind::MONSTER, 3, range::LONG, true},
      {kind::NONE, -1, range::NONE, team::ENEMY_TEAM, kind::HERO, 0, range::SHORT, false},
      {kind::HERO, -1, range::NONE, team::MY_TEAM, kind::HERO, 0, range::SHORT, true},
      {kind::HERO, -1, range::NONE, team::MY_TEAM, kind::SOLDIER, 0, range::SHORT, false},
      {kind::HERO, 0, range::NONE, team::MY_TEAM, kind::HERO, 1, range::SHORT, false},
      {kind::EXCEPT_HERO, -1, range::NONE, team::MY_TEAM, kind::SOLDIER, 2, range::SHORT, true},
      {kind::EXCEPT_HERO, -1, range::NONE, team::MY_TEAM, kind::MONSTER, 2, range::SHORT, true},
      {kind::EXCEPT_HERO, -1, range::NONE, team::MY_TEAM, kind::GAME_OBJ, 2, range::SHORT, true},
      {kind::EXCEPT_HERO, -1, range::NONE, team::MY_TEAM, kind::HERO, 0, range::SHORT, false},
      {kind::NONE, -1, range::LONG, team::MY_TEAM, kind::SOLDIER, 2, range::LONG, true},
      {kind::NONE, -1, range::LONG, team::MY_TEAM, kind::SOLDIER, 2, range::SHORT, false},
      {kind::TEAM, 0, range::NONE, team::MY_TEAM, kind::SOLDIER, 0, range::SHORT, false},
      {kind::TEAM, 0, range::NONE, team::MY_TEAM, kind::TEAM, 0, range::NONE, true},
      {kind::NONE, -1, range::NONE, team::MY_TEAM, kind::TEAM, 0, range::NONE, false},
      {kind::SOLDIER, -1, range::NONE, team::MY_TEAM, kind::TEAM, 0, range::NONE, false},
  };
  for (const row& r : rows) {
    const auto e = entry(r.entry_kind, r.entry_index, r.entry_range);
    // The match is a static function of the unit and the entry, so rows can be tried without
    // filling the store. The streamed numbers tell which row failed.
    EXPECT_EQ(global_buff_ability::is_proper_type(r.unit_team, r.unit_kind, r.unit_index, r.unit_range, -1, e),
              r.reaches)
        << static_cast<int>(r.entry_kind) << " " << r.entry_index << " " << static_cast<int>(r.entry_range) << " -> "
        << static_cast<int>(r.unit_kind) << " " << r.unit_index << " " << static_cast<int>(r.unit_range);
  }
  // Through the store: a hero-only bonus misses the soldiers.
  ASSERT_TRUE(add(scene::GAME, part::EQUIPMENT, ATK_GLOBAL, 0.3f, target::HERO));
  // No maker unit is given, so there is nobody to leave out and hero 0 gets this as well: 0.3 +
  // 0.1 = 0.4, against 0.1 for a soldier.
  ASSERT_TRUE(add(scene::GAME, part::SKILL_HERO, ATK_GLOBAL, 0.1f, target::ALL_EXCEPT_ME));
  EXPECT_FLOAT_EQ(unit_ratio(team::MY_TEAM, team::MY_TEAM, kind::HERO, 0, range::SHORT), 0.4f);
  EXPECT_FLOAT_EQ(unit_ratio(team::MY_TEAM, team::MY_TEAM, kind::SOLDIER, 0, range::SHORT), 0.1f);
}

TEST_F(global_buff_store_test, a_dead_hero_or_soldier_takes_back_what_it_made) {
  enter_battle();
  // The number given to each unit is the one the adds below pass as maker id; that match is how a
  // death finds its entries.
  test_unit* hero = make_ready(team::MY_TEAM, 1, kind::HERO);
  test_unit* soldier = make_ready(team::MY_TEAM, 3001);
  test_unit* monster = make_ready(team::MY_TEAM, 6001, kind::MONSTER);
  // Each ratio is double the one before, so the sum tells exactly which entries remain: 0.1 + 0.2
  // + 0.4 + 0.8 = 1.5 with the four in place.
  ASSERT_TRUE(add(scene::GAME, part::HERO, ATK_GLOBAL, 0.1f, target::ALL, team::MY_TEAM, 1));
  ASSERT_TRUE(add(scene::GAME, part::EQUIPMENT, ATK_GLOBAL, 0.2f, target::ALL, team::MY_TEAM, 1));
  ASSERT_TRUE(add(scene::GAME, part::SOLDIER, ATK_GLOBAL, 0.4f, target::ALL, team::MY_TEAM, 3001));
  ASSERT_TRUE(add(scene::GAME, part::SOLDIER, ATK_GLOBAL, 0.8f, target::ALL, team::MY_TEAM, -1));
  EXPECT_FLOAT_EQ(unit_ratio(team::MY_TEAM, team::MY_TEAM, kind::SOLDIER, 0, range::SHORT), 1.5f);
  // A monster is ready and on my side, yet its death is answered with false: taking back is for
  // heroes and soldiers.
  EXPECT_FALSE(front().remove_after_unit_dead(monster));
  EXPECT_FALSE(front().remove_after_unit_dead(nullptr));
  EXPECT_TRUE(front().remove_after_unit_dead(soldier));
  // The soldier's 0.4 is gone from 1.5. The 0.8 in the same part stays because it names no maker
  // unit.
  EXPECT_FLOAT_EQ(unit_ratio(team::MY_TEAM, team::MY_TEAM, kind::SOLDIER, 0, range::SHORT), 1.1f);
  EXPECT_TRUE(front().remove_after_unit_dead(hero));
  // The hero made entries in two parts, HERO and EQUIPMENT, and loses both: 1.1 - 0.1 - 0.2 = 0.8.
  EXPECT_FLOAT_EQ(unit_ratio(team::MY_TEAM, team::MY_TEAM, kind::SOLDIER, 0, range::SHORT), 0.8f);
}

// A unit copies what reaches it from both stores when it rebuilds its abilities; its range comes
// from its table row.
TEST_F(global_buff_store_test, a_unit_copies_what_reaches_it_from_both_stores) {
  // A soldier of mine gets 0.25 + 0.5 = 0.75. The opponent's 2.0 is aimed at the opponent's own
  // units, so it must not show up in the sum.
  ASSERT_TRUE(add(scene::GAME, part::HERO, ATK_GLOBAL, 0.25f, target::SOLDIER));
  ASSERT_TRUE(add(scene::GAME, part::TROPHY, ATK_GLOBAL, 0.5f, target::ALL));
  ASSERT_TRUE(add(scene::GAME, part::TROPHY, ATK_GLOBAL, 2.0f, target::ALL, team::ENEMY_TEAM));  // theirs
  ns_ability::ability_container into;
  EXPECT_TRUE(ns_unit::unit_mgr::instance().refresh_global_buff_ability(&into, team::MY_TEAM, kind::SOLDIER, 0,
                                                                        scene::GAME, nullptr));
  EXPECT_FLOAT_EQ(into.get_ratio(ATK, false), 0.75f);
  ns_ability::ability_container none;
  // No soldier row has index 999, so there is no range to match entries with and the call fails,
  // even though the ALL entry would suit any soldier of mine.
  EXPECT_FALSE(ns_unit::unit_mgr::instance().refresh_global_buff_ability(&none, team::MY_TEAM, kind::SOLDIER, 999,
                                                                         scene::GAME, nullptr));
  EXPECT_FALSE(ns_unit::unit_mgr::instance().refresh_global_buff_ability(nullptr, team::MY_TEAM, kind::SOLDIER, 0,
                                                                         scene::GAME, nullptr));
}

}  // namespace
