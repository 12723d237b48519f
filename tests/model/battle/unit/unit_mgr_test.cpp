// The unit registry's answers that other parts build on: template paths, summon heights, the
// skill cooldown floor, the side rules, the refusals of the skill-button events, a skill's
// team-wide ability and the operations that decide nothing.
#include <gtest/gtest.h>

#include <string>

#include "engine/resources/resources.h"
#include "src/model/battle/objects/global_buff/global_buff_ability_mgr.h"
#include "src/model/battle/objects/skill/local_data.h"
#include "src/model/battle/objects/skill/local_passive_data.h"
#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/objects/team/util_team_abstract.h"
#include "src/model/battle/rules/ability/ability_container.h"
#include "src/model/battle/rules/ability/local_data.h"
#include "src/model/battle/rules/stat/unit_base_stat.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/model/battle/unit/unit_list_abstract.h"
#include "src/model/battle/unit/monster/local_data.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "tests/model/battle/unit/unit_fixture.h"

namespace {

// Adds two things to the shared unit fixture: it resets the unit registry after each test, and it
// serves as the listener for the skill cooldown event. The registry is a singleton, so its state
// would otherwise reach the next test.
class unit_mgr_test : public unit_fixture {
 protected:
  void TearDown() override {
    // The registry is reset before the base fixture runs its own teardown.
    ns_unit::unit_mgr::instance().reset_for_test();
    unit_fixture::TearDown();
  }

 public:
  // Public because each TEST_F body is a class derived from this one, and C++ does not let a
  // derived class form a pointer to a protected member through the base class name. The count
  // starts at 0 in each test, since the framework builds a new fixture object every time.
  void onCooltimeSet(team, kind, int, int, float) { ++raised; }
  int raised = 0;
};

TEST_F(unit_mgr_test, template_paths_name_kind_variant_and_file) {
  const ns_unit::unit_mgr& mgr = ns_unit::unit_mgr::instance();
  struct row {
    kind unit_type;
    bool ghost;
    std::string file, path;
  };
  // The path is put together from the kind, then "normal" or "ghost", then the file name. The last
  // three rows give an empty path: TEAM and NONE have no template folder, and an empty file name
  // does not yield the bare folder.
  const row rows[] = {
      {kind::HERO, false, "F", "prefab/unit/hero/normal/F"},
      {kind::HERO, true, "F", "prefab/unit/hero/ghost/F"},
      {kind::SOLDIER, false, "F", "prefab/unit/soldier/normal/F"},
      {kind::SOLDIER, true, "F", "prefab/unit/soldier/ghost/F"},
      {kind::MONSTER, false, "F", "prefab/unit/monster/normal/F"},
      {kind::GAME_OBJ, true, "drum", "prefab/unit/game_obj/ghost/drum"},
      {kind::TEAM, false, "F", ""},
      {kind::NONE, false, "F", ""},
      {kind::MONSTER, false, "", ""},
  };
  for (const row& r : rows) {
    // The ghost flag picks one of two functions that take the same arguments, so one table covers
    // both.
    EXPECT_EQ(r.ghost ? mgr.get_ghost_file_path(r.unit_type, r.file) : mgr.get_file_path(r.unit_type, r.file), r.path)
        << r.file;
  }
  // From a table row; none without one.
  auto soldier = ns_unit::soldier::soldier_mgr::instance().get_data(static_cast<ns_unit::soldier::soldier_enum::index>(0));
  ASSERT_TRUE(soldier);
  // This overload takes a table index instead of a file name and looks the name up in the soldier
  // row. An index without a row, such as 9999, ends in the same empty path as an empty name.
  EXPECT_EQ(mgr.get_file_path(kind::SOLDIER, 0), "prefab/unit/soldier/normal/" + soldier->filename());
  EXPECT_EQ(mgr.get_ghost_file_path(kind::SOLDIER, 0), "prefab/unit/soldier/ghost/" + soldier->filename());
  EXPECT_EQ(mgr.get_file_path(kind::SOLDIER, 9999), "");
}

TEST_F(unit_mgr_test, summons_stack_alternately_around_the_middle_row) {
  const float mid = -2.071f;  // outside the raid
  struct row {
    int count;
    float y;
  };
  // Odd and even counts form two lanes that both climb by 0.2 for every two summons: 1, 3 and 5
  // give -0.2, 0 and +0.2 from the middle, while 2 and 4 give +0.4 and +0.6. Count 3 is thus back
  // on the middle row. Zero and negative counts stay there too.
  const row rows[] = {{-3, mid}, {0, mid}, {1, mid - 0.2f}, {2, mid + 0.4f}, {3, mid}, {4, mid + 0.6f}, {5, mid + 0.2f}};
  for (const row& r : rows) {
    // The first argument plays no part outside the raid: 123 appears in none of the expected
    // heights.
    EXPECT_FLOAT_EQ(ns_unit::unit_mgr::new_pos_y_when_summon(123.0f, r.count), r.y) << r.count;
  }
  // Beside a unit: behind it and in front of it, by side.
  EXPECT_FLOAT_EQ(ns_unit::unit_mgr::new_pos_x_from_unit_back(team::MY_TEAM, 3.0f, 1.0f), 0.8f);
  EXPECT_FLOAT_EQ(ns_unit::unit_mgr::new_pos_x_from_unit_back(team::ENEMY_TEAM, 3.0f, 1.0f), 3.2f);
  EXPECT_FLOAT_EQ(ns_unit::unit_mgr::new_pos_x_from_unit_forward(team::MY_TEAM, 3.0f, 1.0f), 3.2f);
  EXPECT_FLOAT_EQ(ns_unit::unit_mgr::new_pos_x_from_unit_forward(team::OTHER_TEAM, 3.0f, 1.0f), 0.8f);
  // A null unit gives 0 instead of being dereferenced.
  EXPECT_FLOAT_EQ(ns_unit::unit_mgr::new_pos_x_from_unit_back(nullptr), 0.0f);
}

TEST_F(unit_mgr_test, rules_of_cooldowns_sides_ranges_and_attacks) {
  const ns_unit::unit_mgr& mgr = ns_unit::unit_mgr::instance();
  ns_ability::ability_container abilities;
  // The floor of one second belongs to the path with an ability container. Without one, 0.5 comes
  // back untouched; with an empty one, 0.5 is raised to 1.0, while 8.0 is above the floor and has
  // nothing to shorten it.
  EXPECT_FLOAT_EQ(mgr.get_skill_cooltime(0.5f, nullptr), 0.5f);
  EXPECT_FLOAT_EQ(mgr.get_skill_cooltime(0.5f, &abilities), 1.0f);
  EXPECT_FLOAT_EQ(mgr.get_skill_cooltime(8.0f, &abilities), 8.0f);
  EXPECT_EQ(ns_unit::unit_mgr::get_opponent_team(team::MY_TEAM), team::ENEMY_TEAM);
  // The mapping is not symmetric: OTHER_TEAM leads to MY_TEAM, but MY_TEAM leads to ENEMY_TEAM.
  // Applying it twice need not return the side it started from, and even NONE gets a real side as
  // its opponent.
  EXPECT_EQ(ns_unit::unit_mgr::get_opponent_team(team::OTHER_TEAM), team::MY_TEAM);
  EXPECT_EQ(ns_unit::unit_mgr::get_opponent_team(team::NONE), team::MY_TEAM);
  using range = ns_unit::unit_enum::range_type;
  EXPECT_TRUE(ns_unit::unit_mgr::is_near_range(range::SHORT, range::NONE));
  // A LONG first range is not made near by a SHORT second one, so the order of the two arguments
  // matters.
  EXPECT_FALSE(ns_unit::unit_mgr::is_near_range(range::LONG, range::SHORT));
  using attack = ns_unit::unit_enum::attack_type;
  // The flag decides for SKILL_DPS alone among these cases: SKILL_DIRECT counts as a skill attack
  // even with false, and REFLECT does not count even with true.
  EXPECT_FALSE(ns_unit::unit_mgr::is_skill_attack(attack::SKILL_DPS, false));
  EXPECT_TRUE(ns_unit::unit_mgr::is_skill_attack(attack::SKILL_DPS, true));
  EXPECT_TRUE(ns_unit::unit_mgr::is_skill_attack(attack::SKILL_DIRECT, false));
  EXPECT_FALSE(ns_unit::unit_mgr::is_skill_attack(attack::REFLECT, true));
  // Values that have nothing to show become an empty text, not a printed number.
  EXPECT_EQ(mgr.str_lv(-1), "");
  EXPECT_EQ(mgr.str_value_max(0), "");
}

TEST_F(unit_mgr_test, skill_button_events_refuse_what_names_no_slot) {
  ns_unit::unit_mgr& mgr = ns_unit::unit_mgr::instance();
  // The arguments are acceptable here; the refusal comes from the empty listener list. The return
  // value therefore tells whether the event was raised, not just whether the arguments were valid.
  EXPECT_FALSE(mgr.dispatch_skill_cooltime_set(team::MY_TEAM, kind::HERO, 0, 0, 3.0f));  // nobody listens
  mgr.event_skill_cooltime_set.add(this, &unit_mgr_test::onCooltimeSet);
  // Each of the three refusals spoils one argument only: the slot, the side, then the kind. The
  // counter checked after them shows that the listener was not called, which the return values
  // alone would not prove.
  EXPECT_FALSE(mgr.dispatch_skill_cooltime_set(team::MY_TEAM, kind::HERO, 0, -1, 3.0f));
  EXPECT_FALSE(mgr.dispatch_skill_cooltime_set(team::NONE, kind::HERO, 0, 0, 3.0f));
  EXPECT_FALSE(mgr.dispatch_skill_cooltime_set(team::MY_TEAM, kind::NONE, 0, 0, 3.0f));
  EXPECT_EQ(raised, 0);
  EXPECT_TRUE(mgr.dispatch_skill_cooltime_set(team::MY_TEAM, kind::HERO, 0, 1, 3.0f));
  EXPECT_EQ(raised, 1);
  // The registry outlives this fixture object, so the listener is taken off before the object is
  // destroyed.
  mgr.event_skill_cooltime_set.remove(this, &unit_mgr_test::onCooltimeSet);
}

TEST_F(unit_mgr_test, a_sides_hero_and_a_units_maker_are_found_in_battle_only) {
  ns_unit::unit_mgr& mgr = ns_unit::unit_mgr::instance();
  // Outside a battle there is no side to search, and the answer is null even for a valid team.
  EXPECT_EQ(mgr.get_hero(team::MY_TEAM), nullptr);
  enter_battle();
  test_unit* hero = make_ready(team::MY_TEAM, 1, kind::HERO);
  test_unit* soldier = make_ready(team::MY_TEAM, 3001);
  // The hero is killed before the lookups, so they would fail if the search skipped dead units.
  // Code that needs a living hero has to check that for itself.
  ASSERT_TRUE(hero->dead(true, false, false, ns_unit::unit_enum::dead_reason::NORMAL));
  EXPECT_EQ(mgr.get_hero(team::MY_TEAM), hero);  // dead ones count
  // Given a unit, the lookup answers with the hero of that unit's own side.
  EXPECT_EQ(mgr.get_hero(soldier), hero);
  EXPECT_EQ(mgr.get_hero(team::ENEMY_TEAM), nullptr);
  EXPECT_EQ(mgr.get_maker(soldier), nullptr);  // made by the battle itself
}

}  // namespace

namespace {

// Every kind with a table finds its row: a monster's walking speed comes from "data/monster".
TEST_F(unit_mgr_test, rows_of_every_kind_with_a_table_are_found) {
  ASSERT_TRUE(ns_unit::monster::local_data::instance().load_data());
  const ns_unit::unit_mgr& mgr = ns_unit::unit_mgr::instance();
  EXPECT_FLOAT_EQ(mgr.get_origin_move_vel(kind::MONSTER, static_cast<int>(ns_unit::monster::monster_enum::index::SKELETON)), 2.0f);
  // The answer -1 stands for "no row". It is the same for a gap inside a loaded table and for a
  // table that was never loaded, so a caller cannot tell the two apart by the value.
  EXPECT_FLOAT_EQ(mgr.get_origin_move_vel(kind::MONSTER, 1), -1.0f);  // a gap in the table
  EXPECT_FLOAT_EQ(mgr.get_origin_move_vel(kind::GAME_OBJ, 0), -1.0f);  // "data/game_obj" is not loaded
}

}  // namespace

namespace {

using part = ns_global_buff::global_buff_enum::part;
using skill = ns_skill::skill_enum::index;

// A skill lends its ability to the whole side only when the ability is a team-wide one; the unit
// core's stat refresh marks the rosters and refreshes both screens next frame.
TEST_F(unit_mgr_test, a_skills_team_wide_ability_is_published_for_its_side) {
  // Ability 0 acts on its holder, ability 1 on the whole side; skills 0 and 1 are their passives.
  const auto table = [](const char* in_file, const char* in_rows) {
    // Wraps the rows in the "infos" array that the tables use and registers the text under the
    // table's name. This has to happen before load_data reads that name.
    engine::resources::add_text(in_file, std::string(R"({"infos":[)") + in_rows + "]}");
  };
  // The two abilities differ, apart from their index, in i_g_w_b alone, so that key is what makes
  // ability 1 team-wide.
  table("data/ability", R"({"i":0,"t":3,"e_t":2},{"i":1,"t":3,"e_t":2,"i_g_w_b":1})");
  table("data/skill_passive", R"({"i":0,"a_i":0},{"i":1,"a_i":1})");
  // The lookup runs through all three tables: skill 1 names passive 1 by u_t_i, and passive 1
  // names ability 1 by a_i. Skill 0 ends at ability 0 in the same way.
  table("data/skill", R"({"i":0,"u_t":1,"u_t_i":0},{"i":1,"u_t":1,"u_t_i":1})");
  ASSERT_TRUE(ns_ability::local_data::instance().load_data());
  ASSERT_TRUE(ns_skill::local_passive_data::instance().load_data());
  ASSERT_TRUE(ns_skill::local_data::instance().load_data());
  auto& store = ns_global_buff::global_buff_ability_mgr::instance();
  // The store is a singleton as well. Emptying it makes the counts below start from 0, and the
  // second reset further down keeps the buffs from later tests.
  store.reset();
  const ns_unit::unit_mgr& mgr = ns_unit::unit_mgr::instance();
  using target = ns_skill::skill_enum::target_type;
  // The three stats carry the same numbers and the same target and differ only in their skill, so
  // the differing answers come from the tables. TEAM_MY as the target is not enough: skill 0 has
  // it too and is still refused.
  const ns_skill::skill_stat_data team_wide(skill(1), 0.2f, 1.0f, 0.0f, 0.0f, 0.0f, target::TEAM_MY);
  const ns_skill::skill_stat_data own(skill(0), 0.2f, 1.0f, 0.0f, 0.0f, 0.0f, target::TEAM_MY);
  const ns_skill::skill_stat_data no_row(skill(7), 0.2f, 1.0f, 0.0f, 0.0f, 0.0f, target::TEAM_MY);
  const auto scene = ns_scene::scene_enum::index::GAME;
  EXPECT_TRUE(mgr.refresh_global_buff_skill(team::MY_TEAM, part::SOLDIER, &team_wide, scene, -1));
  EXPECT_FALSE(mgr.refresh_global_buff_skill(team::MY_TEAM, part::SOLDIER, &own, scene, -1));
  EXPECT_FALSE(mgr.refresh_global_buff_skill(team::MY_TEAM, part::SOLDIER, &no_row, scene, -1));
  // The cast is needed because the function is overloaded for skill stats and unit stats, and a
  // plain nullptr would be ambiguous between them.
  EXPECT_FALSE(mgr.refresh_global_buff_skill(team::MY_TEAM, part::SOLDIER,
                                             static_cast<const ns_skill::skill_stat_data*>(nullptr), scene, -1));
  // Four calls left one entry, so the refused ones put nothing into the store.
  EXPECT_EQ(store.ability_count(team::MY_TEAM, scene, part::SOLDIER), 1);
  // A unit's table numbers carry their own skill.
  ns_unit::unit_base_stat base;
  // This overload takes the skill out of the unit's base stat, which is why the skill's numbers
  // are set through the base stat here instead of being passed separately.
  base.set_skill_index(skill(1));
  base.skill_stat_data()->set_ratio(0.1f);
  base.skill_stat_data()->set_probability(1.0f);
  base.skill_stat_data()->set_target_type(target::TEAM_MY);
  EXPECT_TRUE(mgr.refresh_global_buff_skill(team::ENEMY_TEAM, part::HERO, &base, scene, 4));
  // Entries are counted by side, scene and part: the enemy's hero entry is separate from the
  // soldier entry published for MY_TEAM.
  EXPECT_EQ(store.ability_count(team::ENEMY_TEAM, scene, part::HERO), 1);
  EXPECT_FALSE(mgr.refresh_global_buff_skill(team::ENEMY_TEAM, part::HERO,
                                             static_cast<const ns_unit::unit_base_stat*>(nullptr), scene, 4));
  store.reset();

  struct listener {
    int heroes = 0, soldiers = 0;
    // Adds 1 only for the index NONE, which stands for the whole roster here. An event that names
    // a single hero would add 0 and make the count below fail.
    void on_hero(ns_unit::hero::hero_enum::index in_index) { heroes += in_index == ns_unit::hero::hero_enum::index::NONE; }
    void on_soldier(ns_unit::soldier::soldier_enum::index in_index) {
      soldiers += in_index == ns_unit::soldier::soldier_enum::index::NONE;
    }
  } l;
  ns_unit::hero::hero_mgr::instance().event_refresh.add(&l, &listener::on_hero);
  ns_unit::soldier::soldier_mgr::instance().event_refresh.add(&l, &listener::on_soldier);
  EXPECT_TRUE(mgr.reset_did_refresh_stat());
  EXPECT_TRUE(mgr.dispatch_refresh_stat());
  // The dispatch has only marked the rosters: no listener has run when it returns. Code that calls
  // it must not expect refreshed screens in the same frame.
  EXPECT_EQ(l.heroes + l.soldiers, 0);
  frames(2);
  // Two frames pass but each event arrives once, so a mark is used up by the refresh it causes.
  EXPECT_EQ(l.heroes, 1);
  EXPECT_EQ(l.soldiers, 1);
  // The listener is a local variable while both managers live on, so it has to be removed before
  // it goes out of scope.
  ns_unit::hero::hero_mgr::instance().event_refresh.remove(&l, &listener::on_hero);
  ns_unit::soldier::soldier_mgr::instance().event_refresh.remove(&l, &listener::on_soldier);
}

// What the battle passes through without deciding anything: the enemy's team-wide buffs of
// reserved units and of the kinds that give none, a list's events, and units found by skill.
TEST_F(unit_mgr_test, operations_that_decide_nothing_give_their_fixed_answers) {
  const ns_unit::unit_mgr& mgr = ns_unit::unit_mgr::instance();
  // These results are constants, not reports of success: a null argument is answered with true,
  // and so is index 0 although this test loads no monster table. The monster_obj variant is the
  // odd one out with false.
  EXPECT_TRUE(mgr.refresh_enemy_global_buff(nullptr));
  EXPECT_TRUE(mgr.refresh_enemy_global_buff_game_obj(0));
  EXPECT_TRUE(mgr.refresh_enemy_global_buff_monster(0));
  EXPECT_TRUE(mgr.refresh_enemy_global_buff_monster_big(0));
  EXPECT_FALSE(mgr.refresh_enemy_global_buff_monster_obj(0));
  enter_battle();
  test_unit* u = make_ready(team::MY_TEAM, 3001);
  ns_team::team_abstract* side = battle_mgr::instance().get_team(team::MY_TEAM);
  ASSERT_NE(side, nullptr);
  EXPECT_TRUE(side->soldier_list()->dispatch_event(0, nullptr));
  const ns_team::util_team_abstract* query = battle_mgr::instance().get_util_team(team::MY_TEAM);
  ASSERT_NE(query, nullptr);
  // Proves that the query can see the unit, so the empty lists below do not come from an empty
  // side.
  ASSERT_EQ(query->get_unit_using_id(u->id()), u);
  // Both forms, with one skill and with a list of skills, stay empty whichever value the flag has.
  EXPECT_TRUE(query->get_unit_list_using_skill_index(skill::FIREBALL_TYPE1, false).empty());
  EXPECT_TRUE(query->get_unit_list_using_skill_index({skill::FIREBALL_TYPE1, skill::THUNDER}, true).empty());
}

}  // namespace
