// The sides' query objects: lookups that find nothing outside battle scenes, the target lists
// with their fallbacks, the edges of a side, the group actions, and where each side's rule
// places a newly made unit (camera left -7, right 13, centre 3).
#include <gtest/gtest.h>

#include <vector>

#include "src/model/battle/objects/team/util_make_abstract.h"
#include "src/model/battle/objects/team/util_team_abstract.h"
#include "src/model/battle/objects/team/util_team_enemy.h"
#include "src/model/battle/objects/team/util_team_my.h"
#include "src/model/battle/objects/team/util_team_other.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/services/game/game_enum.h"
#include "src/model/battle/party/party_info_mgr.h"
#include "tests/model/battle/objects/team/team_fixture.h"

namespace {

using scene = ns_scene::scene_enum::index;
using reason = ns_unit::unit_enum::dead_reason;
using soldier = ns_unit::soldier::soldier_enum::index;

class util_team_test : public team_fixture {
 protected:
  static ns_team::util_team_my& my() { return ns_team::util_team_my::instance(); }
  static ns_team::util_team_enemy& enemy() { return ns_team::util_team_enemy::instance(); }
  static ns_team::util_team_other& other() { return ns_team::util_team_other::instance(); }
  void enter(scene in_scene) {
    enter_battle(in_scene);
    make_camera();
  }
  // The soldier in the side's party of the main stage's (and PvP's) current set, in that slot.
  static void seat(team in_team, scene in_scene, soldier in_soldier, int in_slot) {
    ns_unit::soldier::soldier_info_mgr::get_info_mgr(in_team)->add_item(in_soldier);
    ASSERT_TRUE(ns_party::party_info_mgr::get_info_mgr(in_team)->party_set(in_scene, 0, in_slot, in_soldier));
  }
};

TEST_F(util_team_test, lookups_find_nothing_outside_battle_scenes_and_the_other_side_outside_the_raid) {
  enter(scene::GAME);
  test_unit* u = make_ready(team::MY_TEAM, 3001);
  auto& bm = battle_mgr::instance();
  EXPECT_EQ(my().get_unit_using_id(3001), u);
  EXPECT_EQ(bm.get_team(team::OTHER_TEAM), nullptr);
  EXPECT_EQ(other().team(), nullptr);
  EXPECT_EQ(bm.get_util_team(team::OTHER_TEAM), nullptr);
  EXPECT_EQ(bm.get_opponent_team(team::OTHER_TEAM), bm.enemy_team());
  EXPECT_EQ(bm.get_opponent_util_team(team::MY_TEAM), &enemy());
  EXPECT_EQ(battle_mgr::get_opponent_team_type(team::OTHER_TEAM), team::ENEMY_TEAM);

  // Leaving the battle scene: the containers still exist, but nothing reaches them.
  ASSERT_TRUE(scenes().change_scene(scene::STORY, false, false, false, false));
  for (int i = 0; i < 300 && scenes().current_scene_index() != scene::STORY; ++i) frames(1);
  ASSERT_EQ(scenes().current_scene_index(), scene::STORY);
  EXPECT_EQ(bm.my_team(), nullptr);
  EXPECT_EQ(bm.get_team(team::ENEMY_TEAM), nullptr);
  EXPECT_EQ(bm.get_util_team(team::MY_TEAM), nullptr);
  EXPECT_EQ(bm.get_opponent_team(team::MY_TEAM), nullptr);
  EXPECT_EQ(my().team(), nullptr);
  EXPECT_EQ(my().get_unit_using_id(3001), nullptr);
  EXPECT_EQ(my().get_unit_using_type(kind::SOLDIER, -1, true, true), nullptr);
  EXPECT_TRUE(my().get_unit_list(nullptr, true, false).empty());
  EXPECT_FALSE(my().set_state_idle());
  EXPECT_EQ(my().get_unit_best_right(nullptr, true), 0.0f);
  EXPECT_EQ(my().get_team_type(), team::NONE);
  EXPECT_EQ(battle_mgr::get_opponent_team_type(team::OTHER_TEAM), team::ENEMY_TEAM);
}

TEST_F(util_team_test, the_raid_makes_three_sides_and_reaches_the_third) {
  enter(scene::RAID_NIGHTCAT);
  auto& bm = battle_mgr::instance();
  ASSERT_NE(bm.other_team(), nullptr);
  EXPECT_FALSE(bm.init_team());
  EXPECT_EQ(other().team(), bm.other_team());
  EXPECT_EQ(bm.get_opponent_team(team::OTHER_TEAM), bm.enemy_team());
  // The third side is scattered over the left half of the screen, on any line of the band.
  const auto view = ns_camera::camera_mgr::instance().camera_rect();
  ASSERT_NE(view, nullptr);
  for (int id = 2001; id <= 2020; ++id) {
    test_unit* hero = make_ready(team::OTHER_TEAM, id, kind::HERO);
    ASSERT_TRUE(other().refresh_unit_pos(hero, false, 0.0f));
    EXPECT_GE(hero->x(), view->left() - 3.0f);
    EXPECT_LE(hero->x(), view->left());
    EXPECT_GE(hero->y(), -2.3f);
    EXPECT_LE(hero->y(), 0.0f);
    test_unit* walker = make_ready(team::OTHER_TEAM, id + 3000);
    ASSERT_TRUE(other().refresh_unit_pos(walker, false, 0.0f));
    EXPECT_GE(walker->x(), view->left());
    EXPECT_LE(walker->x(), view->center_x() - 2.0f);
  }
  // The raid keeps the scale a unit was made with.
  test_unit* u = make_ready(team::MY_TEAM, 3001);
  u->transform().set_local_scale({1.3f, 1.3f, 1.3f});
  EXPECT_FALSE(ns_team::util_make_abstract::set_unit_scale(u));
  EXPECT_FLOAT_EQ(u->transform().local_scale().x, 1.3f);
}

TEST_F(util_team_test, lookups_by_kind_walk_from_either_end) {
  enter(scene::GAME);
  test_unit* first = make_ready(team::MY_TEAM, 1, kind::HERO);
  test_unit* second = make_ready(team::MY_TEAM, 2, kind::HERO);
  test_unit* soldier_unit = make_ready(team::MY_TEAM, 3001);
  EXPECT_EQ(my().get_unit_using_type(kind::HERO, -1, true, false), second);
  EXPECT_EQ(my().get_unit_using_type(kind::HERO, -1, true, true), first);
  second->game_obj().set_active(false);  // no longer hurt-enabled
  EXPECT_EQ(my().get_unit_using_type(kind::HERO, -1, true, false), second);
  EXPECT_EQ(my().get_unit_using_type(kind::HERO, -1, false, false), first);
  EXPECT_EQ(my().get_unit_using_type(kind::HERO, 5, true, false), nullptr);
  EXPECT_EQ(my().get_unit_using_type(kind::NONE, -1, true, false), nullptr);
  // Units of the hero kind that are not hero actors are no heroes to is_hero_exist.
  EXPECT_FALSE(my().is_hero_exist());
  EXPECT_EQ(my().get_alive_unit(), first);
  EXPECT_EQ(my().get_unit_list(kind::SOLDIER, false), std::vector<ns_unit::unit*>{soldier_unit});
  EXPECT_EQ(my().get_unit_list(first, false, true), std::vector<ns_unit::unit*>{second});
}

TEST_F(util_team_test, attack_targets_fall_back_to_the_first_unit_unless_an_empty_answer_is_allowed) {
  enter(scene::GAME);
  test_unit* lone = make_ready(team::ENEMY_TEAM, 7001, kind::MONSTER);
  ASSERT_TRUE(lone->dead(true, false, false, reason::NORMAL));
  EXPECT_EQ(enemy().get_attack_enable_unit_list(nullptr, false), std::vector<ns_unit::unit*>{lone});
  EXPECT_TRUE(enemy().get_attack_enable_unit_list(nullptr, true).empty());
  // Two units that cannot be hit: the first is still offered.
  test_unit* hidden = make_ready(team::ENEMY_TEAM, 7002, kind::MONSTER);
  hidden->game_obj().set_active(false);
  EXPECT_EQ(enemy().get_attack_enable_unit_list(nullptr, false), std::vector<ns_unit::unit*>{lone});
  test_unit* open = make_ready(team::ENEMY_TEAM, 7003, kind::MONSTER);
  EXPECT_EQ(enemy().get_attack_enable_unit_list(nullptr, false), std::vector<ns_unit::unit*>{open});
  EXPECT_TRUE(enemy().get_attack_enable_unit_list(open, true).empty());
  // A side whose only unit is a soldier offers nobody.
  make_ready(team::MY_TEAM, 3001);
  EXPECT_TRUE(my().get_attack_enable_unit_list(nullptr, false).empty());
}

TEST_F(util_team_test, the_edges_of_a_side_skip_the_excepted_unit_and_the_dead_unless_asked) {
  enter(scene::GAME);
  test_unit* a = make_ready(team::ENEMY_TEAM, 7001, kind::MONSTER, 2.0f);  // body 1 wide: 1.5 .. 2.5
  EXPECT_EQ(enemy().get_unit_best_right(a, false), 0.0f);
  test_unit* b = make_ready(team::ENEMY_TEAM, 7002, kind::MONSTER, 6.0f);
  EXPECT_FLOAT_EQ(enemy().get_unit_best_right(nullptr, false), 6.5f);
  EXPECT_FLOAT_EQ(enemy().get_unit_best_left(nullptr, false), 1.5f);
  ASSERT_TRUE(b->dead(true, false, false, reason::NORMAL));
  EXPECT_FLOAT_EQ(enemy().get_unit_best_right(nullptr, false), 2.5f);
  EXPECT_FLOAT_EQ(enemy().get_unit_best_right(nullptr, true), 6.5f);
  // The floating-origin shift moves every unit of the side.
  ASSERT_TRUE(enemy().move_pos_x(-1000.0f));
  EXPECT_FLOAT_EQ(a->x(), -998.0f);
  EXPECT_FLOAT_EQ(b->x(), -994.0f);
}

TEST_F(util_team_test, my_side_enters_from_the_left_edge_in_party_order) {
  enter(scene::GAME);
  seat(team::MY_TEAM, scene::GAME, soldier(0), 0);
  seat(team::MY_TEAM, scene::GAME, soldier(1), 1);  // a flying soldier
  seat(team::MY_TEAM, scene::GAME, soldier(2), 2);
  const float mid = game_enum::UNIT_POS_Y_MID();
  test_unit* hero = make_ready(team::MY_TEAM, 1, kind::HERO);
  ASSERT_TRUE(my().refresh_unit_pos(hero, true, 0.0f));
  EXPECT_FLOAT_EQ(hero->x(), -8.0f);
  EXPECT_FLOAT_EQ(hero->y(), mid);
  const float xs[] = {-8.5f, -10.0f, -11.5f};
  for (int slot = 0; slot < 3; ++slot) {
    test_unit* u = make_ready(team::MY_TEAM, 3001 + slot, kind::SOLDIER, 0.0f, FULL_RIG, slot);
    // What a soldier reads from its row (MOMO, row 1, flies).
    const auto row = ns_unit::unit_mgr::instance().get_unit_local_data(kind::SOLDIER, slot);
    ASSERT_NE(row, nullptr);
    u->data()->set_base_stat_info(row->base_stat().get(), -1);
    ASSERT_TRUE(my().refresh_unit_pos(u, true, 0.0f)) << slot;
    EXPECT_FLOAT_EQ(u->x(), xs[slot]) << slot;
    const bool sky = u->pos_type() == ns_unit::unit_enum::pos_type::SKY;
    EXPECT_EQ(sky, slot == 1) << slot;
    EXPECT_FLOAT_EQ(u->y(), mid + (sky ? 1.5f : 0.0f)) << slot;
  }
  // Not the first placement: the unit stays where it is.
  test_unit* later = make_ready(team::MY_TEAM, 3010, kind::SOLDIER, 4.0f);
  EXPECT_TRUE(my().refresh_unit_pos(later, false, 0.0f));
  EXPECT_FLOAT_EQ(later->x(), 4.0f);
  // A soldier not in the party, and a kind my side does not place.
  test_unit* stranger = make_ready(team::MY_TEAM, 3011, kind::SOLDIER, 4.0f, FULL_RIG, 5);
  EXPECT_FALSE(my().refresh_unit_pos(stranger, true, 0.0f));
  EXPECT_FALSE(my().refresh_unit_pos(make_ready(team::MY_TEAM, 6001, kind::MONSTER), true, 0.0f));
  EXPECT_FALSE(my().refresh_unit_pos(nullptr, true, 0.0f));
}

TEST_F(util_team_test, without_a_camera_nothing_is_placed) {
  enter_battle(scene::GAME);
  remove_camera();
  test_unit* hero = make_ready(team::MY_TEAM, 1, kind::HERO, 4.0f);
  EXPECT_FALSE(my().refresh_unit_pos(hero, true, 0.0f));
  EXPECT_FLOAT_EQ(hero->x(), 4.0f);
  test_unit* monster = make_ready(team::ENEMY_TEAM, 7001, kind::MONSTER, 4.0f);
  EXPECT_FALSE(enemy().refresh_unit_pos(monster, true, 0.0f));
  EXPECT_FLOAT_EQ(monster->x(), 4.0f);
}

TEST_F(util_team_test, main_stage_enemies_line_up_to_the_right_of_the_one_before) {
  enter(scene::GAME);
  const float mid = game_enum::UNIT_POS_Y_MID();
  // Monster rows: 0 a boss, 4 a vorun, 1 a plain monster; bodies 1 wide.
  test_unit* first = make_ready(team::ENEMY_TEAM, 7001, kind::MONSTER, 0.0f, FULL_RIG, 1);
  ASSERT_TRUE(enemy().refresh_unit_pos(first, true, 0.0f));
  EXPECT_FLOAT_EQ(first->x(), 7.0f);  // 70 % of the way from -7 to 13
  EXPECT_FLOAT_EQ(first->y(), mid);
  test_unit* next = make_ready(team::ENEMY_TEAM, 7002, kind::MONSTER, 0.0f, FULL_RIG, 1);
  ASSERT_TRUE(enemy().refresh_unit_pos(next, false, 0.0f));
  EXPECT_FLOAT_EQ(next->x(), 7.0f + 0.5f + 6.0f);
  test_unit* boss = make_ready(team::ENEMY_TEAM, 7003, kind::MONSTER, 0.0f, FULL_RIG, 0);
  ASSERT_TRUE(enemy().refresh_unit_pos(boss, false, 0.0f));
  EXPECT_FLOAT_EQ(boss->x(), 13.5f + 0.5f + 15.0f);
  // A vorun goes to the bottom line, 10 beyond the one before.
  test_unit* vorun = make_ready(team::ENEMY_TEAM, 7004, kind::MONSTER, 0.0f, FULL_RIG, 4);
  ASSERT_TRUE(enemy().refresh_unit_pos(vorun, false, 0.0f));
  EXPECT_FLOAT_EQ(vorun->x(), 29.0f + 0.5f + 10.0f);
  EXPECT_FLOAT_EQ(vorun->y(), game_enum::UNIT_POS_Y_BTM());
  // ... or to the camera's right edge as the battle's first.
  ASSERT_TRUE(enemy().refresh_unit_pos(vorun, true, 0.0f));
  EXPECT_FLOAT_EQ(vorun->x(), 13.0f);
  // The floating-origin shift: the next enemy starts from the camera's right edge.
  ASSERT_TRUE(enemy().reset_prev_unit_pos_using_camera());
  ASSERT_TRUE(enemy().refresh_unit_pos(next, false, 0.0f));
  EXPECT_FLOAT_EQ(next->x(), 13.0f + 0.5f + 6.0f);
  // The campaign keeps everyone at full size.
  EXPECT_TRUE(ns_team::util_make_abstract::set_unit_scale(next));
  EXPECT_FLOAT_EQ(next->transform().local_scale().x, 1.0f);
}

TEST_F(util_team_test, dungeon_enemies_join_the_right_end_of_the_line) {
  enter(scene::DUNGEON_DWARF);
  const float mid = game_enum::UNIT_POS_Y_MID();
  test_unit* dwarf = make_ready(team::ENEMY_TEAM, 7001, kind::MONSTER, 0.0f, FULL_RIG, 1);
  ASSERT_TRUE(enemy().refresh_unit_pos(dwarf, false, 0.0f));
  EXPECT_FLOAT_EQ(dwarf->x(), 0.5f - 0.5f);  // no other living enemy: its own left extent - 0.5
  EXPECT_FLOAT_EQ(dwarf->y(), mid);
  dwarf->set_x(4.0f);
  test_unit* second = make_ready(team::ENEMY_TEAM, 7002, kind::MONSTER, 0.0f, FULL_RIG, 1);
  ASSERT_TRUE(enemy().refresh_unit_pos(second, false, 0.0f));
  EXPECT_FLOAT_EQ(second->x(), 4.5f + 0.5f - 0.5f);  // overlaps the rightmost dwarf by 0.5
  const float z_second = second->z();
  test_unit* given = make_ready(team::ENEMY_TEAM, 7003, kind::MONSTER, 0.0f, FULL_RIG, 1);
  ASSERT_TRUE(enemy().refresh_unit_pos(given, false, 20.0f));
  EXPECT_FLOAT_EQ(given->x(), 20.0f);
  EXPECT_NEAR(given->z(), z_second + 0.01f, 1e-5f);
  // In a dungeon my side is drawn smaller than the enemy.
  test_unit* mine = make_ready(team::MY_TEAM, 3001);
  EXPECT_TRUE(ns_team::util_make_abstract::set_unit_scale(mine));
  EXPECT_FLOAT_EQ(mine->transform().local_scale().x, 0.9f);
  EXPECT_TRUE(ns_team::util_make_abstract::set_unit_scale(given));
  EXPECT_FLOAT_EQ(given->transform().local_scale().x, 1.0f);

  enter(scene::DUNGEON_FLAME);
  test_unit* dead = make_ready(team::ENEMY_TEAM, 7001, kind::MONSTER, 6.0f, FULL_RIG, 1);
  ASSERT_TRUE(dead->dead(true, false, false, reason::NORMAL));
  test_unit* flame = make_ready(team::ENEMY_TEAM, 7002, kind::MONSTER, 0.0f, FULL_RIG, 1);
  ASSERT_TRUE(enemy().refresh_unit_pos(flame, false, 0.0f));
  EXPECT_FLOAT_EQ(flame->x(), 6.5f + 0.5f + 5.0f);  // the dead count for the line's end
  EXPECT_FLOAT_EQ(flame->z(), 0.0f);
  test_unit* elia = make_ready(team::ENEMY_TEAM, 7003, kind::MONSTER, 0.0f, FULL_RIG, 95);
  ASSERT_TRUE(enemy().refresh_unit_pos(elia, false, 0.0f));
  EXPECT_FLOAT_EQ(elia->x(), 12.5f + 0.5f + 10.0f);

  enter(scene::DUNGEON_GATE);
  test_unit* gate = make_ready(team::ENEMY_TEAM, 7001, kind::MONSTER, 2.0f, FULL_RIG, 1);
  test_unit* boss = make_ready(team::ENEMY_TEAM, 7002, kind::MONSTER, 0.0f, FULL_RIG, 0);
  ASSERT_TRUE(enemy().refresh_unit_pos(boss, false, 0.0f));
  EXPECT_FLOAT_EQ(boss->x(), 2.5f + 0.5f + 3.0f);
  test_unit* plain = make_ready(team::ENEMY_TEAM, 7003, kind::MONSTER, 0.0f, FULL_RIG, 1);
  ASSERT_TRUE(enemy().refresh_unit_pos(plain, false, 0.0f));
  EXPECT_FLOAT_EQ(plain->x(), 6.5f + 0.5f + 1.5f);
  EXPECT_NEAR(plain->z(), boss->z() + 0.01f, 1e-5f);
  (void)gate;

  enter(scene::DUNGEON_VORUN);
  test_unit* vorun = make_ready(team::ENEMY_TEAM, 7001, kind::MONSTER, 0.0f, FULL_RIG, 4);
  ASSERT_TRUE(enemy().refresh_unit_pos(vorun, true, 0.0f));
  EXPECT_FLOAT_EQ(vorun->x(), 13.0f);
  EXPECT_FLOAT_EQ(vorun->y(), game_enum::UNIT_POS_Y_BTM());
}

TEST_F(util_team_test, the_pvp_opponent_mirrors_my_line_forty_beyond_the_screen) {
  enter(scene::PVP_BASIC);
  seat(team::ENEMY_TEAM, scene::PVP_BASIC, soldier(2), 2);
  test_unit* hero = make_ready(team::ENEMY_TEAM, 1001, kind::HERO);
  ASSERT_TRUE(enemy().refresh_unit_pos(hero, false, 0.0f));
  EXPECT_FLOAT_EQ(hero->x(), 53.0f);
  EXPECT_FLOAT_EQ(hero->y(), game_enum::UNIT_POS_Y_MID());
  test_unit* s = make_ready(team::ENEMY_TEAM, 4001, kind::SOLDIER, 0.0f, FULL_RIG, 2);
  ASSERT_TRUE(enemy().refresh_unit_pos(s, false, 0.0f));
  EXPECT_FLOAT_EQ(s->x(), 56.5f);
  EXPECT_FALSE(enemy().refresh_unit_pos(make_ready(team::ENEMY_TEAM, 7001, kind::MONSTER), false, 0.0f));
  // In PvP every unit is drawn smaller.
  EXPECT_TRUE(ns_team::util_make_abstract::set_unit_scale(hero));
  EXPECT_FLOAT_EQ(hero->transform().local_scale().x, 0.9f);
}

}  // namespace
