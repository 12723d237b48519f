// The sides' queue fillers per scene (the hero first), the scale a made unit gets per scene, the
// hero made again during battle, units made from the templates the composition root registers,
// the team checks over the objects tagged "monster", and a headless main-stage battle fought to a
// result either way.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "src/main/composition_root.h"
#include "src/model/battle/objects/team/scene_team_maker.h"
#include "src/model/battle/objects/team/team_mgr.h"
#include "src/model/battle/objects/team/util_make_abstract.h"
#include "src/model/battle/objects/team/util_make_reserved_my.h"
#include "src/model/battle/objects/team/util_team_my.h"
#include "src/model/battle/objects/team/util_team_other.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/unit/hero/enemy_hero_list.h"
#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/model/battle/unit/hero/hero.h"
#include "src/model/battle/unit/hero/hero_list_abstract.h"
#include "src/model/battle/unit/hero/hero_make_data.h"
#include "src/model/battle/unit/hero/local_data.h"
#include "src/model/battle/unit/monster/monster.h"
#include "src/model/battle/unit/monster/my_monster_list.h"
#include "src/model/battle/unit/monster_enum.h"
#include "src/model/battle/unit/soldier/soldier.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/framework/core/tag_enum.h"
#include "src/features/dungeon/dwarf/dungeon_dwarf_info_mgr.h"
#include "src/features/equipment/local_data.h"
#include "src/model/battle/party/party_info_mgr.h"
#include "tests/services/app/content_rows.h"
#include "tests/model/battle/objects/team/team_fixture.h"
#include "tests/support/expect_error.h"

namespace {

using scene = ns_scene::scene_enum::index;
using midx = ns_unit::monster::monster_enum::index;
using sidx = ns_unit::soldier::soldier_enum::index;
using hidx = ns_unit::hero::hero_enum::index;

class unit_making_test : public team_fixture {
 protected:
  void SetUp() override {
    team_fixture::SetUp();
    ns_stage::stage_info_mgr::instance().init();
  }
  void TearDown() override {
    ns_stage::stage_info_mgr::instance().init();
    team_fixture::TearDown();
  }
  // The side's queue as (kind, row, level) triples.
  struct queued {
    kind k;
    int index;
    std::int64_t lv;
    bool operator==(const queued&) const = default;
  };
  static std::vector<queued> queue_of(team in_team) {
    std::vector<queued> out;
    for (const auto& d : *side(in_team)->make_reserved_list()) out.push_back({d->unit_type(), d->index(), d->lv()});
    return out;
  }
  // A GAME-scene battle whose start has run, with the hero table and the player's hero.
  void enter_battle_with_hero() {
    ASSERT_TRUE(ns_unit::hero::local_data::instance().load_data());
    ASSERT_NE(ns_unit::hero::hero_info_mgr_my::instance().add_item(hidx::DEVO), nullptr);
    enter_battle();
    wait_scene_ready();
    make_camera();
  }
  // A hero actor of my side made from the root's template under that id, as the list makes it.
  ns_unit::hero::hero* make_hero_actor(int in_id) {
    auto* list = side(team::MY_TEAM)->hero_list();
    if (!list) return nullptr;
    auto record = std::make_shared<ns_unit::hero::hero_make_data>(in_id, 0, 1, 0, team::MY_TEAM,
                                                                  ns_unit::unit_enum::make_type::NORMAL, -1, -1.0f);
    return dynamic_cast<ns_unit::hero::hero*>(list->make_item(record, true, true, ns_unit::unit_enum::make_type::NORMAL));
  }
  static void own_in_party(sidx in_soldier, int in_slot, int in_lv) {
    auto info = ns_unit::soldier::soldier_info_mgr_my::instance().add_item(in_soldier);
    ASSERT_NE(info, nullptr);
    info->set_lv(in_lv);
    ASSERT_TRUE(ns_party::party_info_mgr::get_info_mgr(team::MY_TEAM)->party_set(scene::GAME, -1, in_slot, in_soldier));
  }
};

TEST_F(unit_making_test, my_side_queues_its_hero_then_the_party_in_slot_order) {
  enter_battle();
  own_in_party(sidx::MOMO, 0, 7);
  own_in_party(sidx::LENA, 2, 3);
  auto* mine = side(team::MY_TEAM);
  // Without the hero in the roster nothing at all is queued, even with a full party.
  EXPECT_FALSE(mine->make_reserved_items(true));
  EXPECT_EQ(mine->make_reserved_count(), 0);

  const auto hero_entry = ns_unit::hero::hero_info_mgr_my::instance().add_item(hidx::DEVO);
  ASSERT_NE(hero_entry, nullptr);
  hero_entry->set_lv(12);
  ASSERT_TRUE(mine->make_reserved_items(true));
  EXPECT_EQ(queue_of(team::MY_TEAM), (std::vector<queued>{{kind::HERO, 0, 12}, {kind::SOLDIER, 1, 7}, {kind::SOLDIER, 0, 3}}));
  EXPECT_EQ(mine->make_reserved_list()->front()->id(), 1);
  EXPECT_EQ(mine->make_reserved_list()->front()->team(), team::MY_TEAM);

  ns_team::util_make_reserved_my filler;
  EXPECT_FALSE(filler.make_soldier(nullptr));
  // A party soldier the roster no longer holds is skipped.
  mine->reset_make_reserved_item();
  ns_unit::soldier::soldier_info_mgr_my::instance().init();
  ASSERT_NE(ns_unit::soldier::soldier_info_mgr_my::instance().add_item(sidx::LENA), nullptr);
  ASSERT_TRUE(filler.make_soldier(mine));
  EXPECT_EQ(queue_of(team::MY_TEAM), (std::vector<queued>{{kind::SOLDIER, 0, 1}}));
  // A hero list that is not my side's queues no hero, hence nothing.
  mine->add_unit_list(kind::HERO, ns_unit::unit_list_abstract::make<ns_unit::hero::enemy_hero_list>());
  EXPECT_FALSE(mine->make_reserved_items(true));
  EXPECT_EQ(mine->make_reserved_count(), 0);
}

// What a folder would register for one side of its scene: it notes each container it fills.
class planted_maker : public ns_team::scene_team_maker {
 public:
  planted_maker(scene in_scene, ns_team::team_enum::team_type in_team) : scene_(in_scene), team_(in_team) {}
  scene scene_index() const override { return scene_; }
  ns_team::team_enum::team_type team() const override { return team_; }
  bool make(ns_team::team_abstract* in_team) override {
    filled.push_back(in_team);
    return true;
  }
  std::vector<ns_team::team_abstract*> filled;

 private:
  scene scene_;
  ns_team::team_enum::team_type team_;
};

TEST_F(unit_making_test, a_side_modes_scene_lines_up_each_side_through_the_maker_its_folder_registered) {
  planted_maker enemy(scene::DUNGEON_GATE, team::ENEMY_TEAM), mine(scene::DUNGEON_GATE, team::MY_TEAM);
  planted_maker second(scene::DUNGEON_GATE, team::ENEMY_TEAM), stage(scene::GAME, team::ENEMY_TEAM);
  planted_maker third_side(scene::DUNGEON_GATE, team::OTHER_TEAM);
  auto& teams = ns_team::team_mgr::instance();
  {
    // The main stage lines up its own sides, a scene's side takes one maker, the raid's third
    // side is never a scene's.
    tw_test::expect_error refused("scene team maker");
    teams.install_scene_makers({&enemy, &second, &stage, &mine, &third_side});
    EXPECT_EQ(refused.count(), 3);
  }
  EXPECT_EQ(teams.get_scene_maker(scene::DUNGEON_GATE, team::ENEMY_TEAM), &enemy);
  EXPECT_EQ(teams.get_scene_maker(scene::DUNGEON_GATE, team::MY_TEAM), &mine);
  EXPECT_EQ(teams.get_scene_maker(scene::DUNGEON_DWARF, team::ENEMY_TEAM), nullptr);  // the earlier install is gone
  // My side's own line-up would queue the hero.
  ASSERT_NE(ns_unit::hero::hero_info_mgr_my::instance().add_item(hidx::DEVO), nullptr);

  enter_battle(scene::DUNGEON_GATE);
  EXPECT_TRUE(side(team::ENEMY_TEAM)->make_reserved_items(true));
  EXPECT_TRUE(side(team::MY_TEAM)->make_reserved_items(true));
  EXPECT_EQ(enemy.filled, std::vector<ns_team::team_abstract*>{side(team::ENEMY_TEAM)});
  EXPECT_EQ(mine.filled, std::vector<ns_team::team_abstract*>{side(team::MY_TEAM)});
  EXPECT_EQ(side(team::MY_TEAM)->make_reserved_count(), 0);

  // Without a maker for my side, my side is its hero and party; without one for the enemy, the
  // scene's folder forgot it: an error line, and no enemy.
  enter_battle(scene::DUNGEON_DWARF);
  ASSERT_TRUE(side(team::MY_TEAM)->make_reserved_items(true));
  EXPECT_EQ(queue_of(team::MY_TEAM), (std::vector<queued>{{kind::HERO, 0, 1}}));
  {
    tw_test::expect_error missing("no enemy maker for scene 4");
    EXPECT_FALSE(side(team::ENEMY_TEAM)->make_reserved_items(true));
  }
  EXPECT_EQ(enemy.filled.size(), 1u);
  teams.install_scene_makers(tenthwave::composition_root::registrations().scene_team_makers());
}

TEST_F(unit_making_test, pvp_queues_the_opponents_hero_then_its_pvp_party) {
  enter_battle(scene::PVP_BASIC);
  auto* enemy = side(team::ENEMY_TEAM);
  const auto soldier_entry = ns_unit::soldier::soldier_info_mgr_enemy::instance().add_item(sidx::LENA);
  ASSERT_NE(soldier_entry, nullptr);
  soldier_entry->set_lv(4);
  ASSERT_TRUE(ns_party::party_info_mgr::get_info_mgr(team::ENEMY_TEAM)->party_set(scene::PVP_BASIC, -1, 1, sidx::LENA));
  // The opponent's roster lacks the hero: nothing.
  EXPECT_FALSE(enemy->make_reserved_items(true));
  EXPECT_EQ(enemy->make_reserved_count(), 0);
  const auto hero_entry = ns_unit::hero::hero_info_mgr_enemy::instance().add_item(hidx::DEVO);
  ASSERT_NE(hero_entry, nullptr);
  hero_entry->set_lv(30);
  ASSERT_TRUE(enemy->make_reserved_items(true));
  EXPECT_EQ(queue_of(team::ENEMY_TEAM), (std::vector<queued>{{kind::HERO, 0, 30}, {kind::SOLDIER, 0, 4}}));
  EXPECT_EQ(enemy->make_reserved_list()->front()->id(), 1001);
}

TEST_F(unit_making_test, the_main_stage_queues_the_waves_monster_at_its_level) {
  enter_battle();
  auto& place = ns_stage::stage_info_mgr::instance();
  struct row {
    int chapter, stage, wave;
    queued expected;
  };
  for (const row& r : {row{1, 1, 1, {kind::MONSTER, static_cast<int>(midx::SKELETON), 1}},
                       row{2, 1, 1, {kind::MONSTER, static_cast<int>(midx::SKELETON), 241}},
                       // Chapter 1's theme (SLIME) has BOSS_SLIME_BIG on stage 1.
                       row{1, 1, 10, {kind::MONSTER, static_cast<int>(midx::BOSS_SLIME_BIG), 2}},
                       row{1, 100, 10, {kind::MONSTER, static_cast<int>(midx::VORUN_SLIME), 200}}}) {
    place.set_current_chapter(r.chapter);
    place.set_current_stage(r.stage);
    place.set_current_wave(r.wave);
    ASSERT_TRUE(side(team::ENEMY_TEAM)->make_reserved_items(true)) << r.chapter << "-" << r.stage << "-" << r.wave;
    EXPECT_EQ(queue_of(team::ENEMY_TEAM), std::vector<queued>{r.expected}) << r.stage << " " << r.wave;
  }
  // An enemy whose monster list is not its own queues nothing.
  side(team::ENEMY_TEAM)->add_unit_list(kind::MONSTER, ns_unit::unit_list_abstract::make<ns_unit::monster::my_monster_list>());
  EXPECT_FALSE(side(team::ENEMY_TEAM)->make_reserved_items(true));
  EXPECT_EQ(side(team::ENEMY_TEAM)->make_reserved_count(), 0);
}

TEST_F(unit_making_test, the_raid_queues_its_boss_and_fifty_heroes_then_fifty_soldiers_on_the_third_side) {
  for (int armor : {60, 61}) {
    tw_test::add_row(ns_equipment::local_data::instance(), armor,
                     ns_equipment::equipment_data{armor, "", "", ns_equipment::equipment_enum::type::ARMOR,
                                                  ns_equipment::equipment_enum::grade::C, 1, 0});
  }
  enter_battle(scene::RAID_NIGHTCAT);
  ASSERT_TRUE(side(team::ENEMY_TEAM)->make_reserved_items(true));
  EXPECT_EQ(queue_of(team::ENEMY_TEAM),
            (std::vector<queued>{{kind::MONSTER, static_cast<int>(midx::VORUN_NIGHT_CAT), 1}}));
  auto* other = side(team::OTHER_TEAM);
  ASSERT_NE(other, nullptr);
  ASSERT_TRUE(other->make_reserved_items(true));
  const std::vector<ns_team::team_abstract::make_data_ptr>& third = *other->make_reserved_list();
  ASSERT_EQ(third.size(), 100u);
  std::set<int> ids, armors;
  for (std::size_t i = 0; i < third.size(); ++i) {
    const auto& d = third[i];
    EXPECT_EQ(d->unit_type(), i < 50 ? kind::HERO : kind::SOLDIER) << i;
    EXPECT_EQ(d->team(), team::OTHER_TEAM);
    EXPECT_GE(d->index(), 0);
    EXPECT_LT(d->index(), i < 50 ? 1 : 31);
    EXPECT_EQ(d->lv(), 1);
    ids.insert(d->id());
    if (const auto hero = std::dynamic_pointer_cast<ns_unit::hero::hero_make_data>(d)) {
      EXPECT_EQ(hero->berserker_index(), -1);
      armors.insert(hero->armor_index());
    }
  }
  EXPECT_EQ(ids.size(), 100u);
  EXPECT_EQ(*ids.begin(), 2001);
  // Every hero in one of the table's armours, both drawn among fifty.
  EXPECT_EQ(armors, (std::set<int>{60, 61}));
}

TEST_F(unit_making_test, scenes_without_their_line_up_queue_nothing) {
  // A dwarf level without its table row, and no opponent.
  auto& dwarf = ns_dungeon::dwarf::dungeon_dwarf_info_mgr::instance();
  dwarf.init();
  dwarf.set_select_lv(9999);
  for (scene s : {scene::DUNGEON_DWARF, scene::PVP_BASIC}) {
    enter_battle(s);
    EXPECT_FALSE(side(team::ENEMY_TEAM)->make_reserved_items(true)) << static_cast<int>(s);
    EXPECT_EQ(side(team::ENEMY_TEAM)->make_reserved_count(), 0);
  }
  dwarf.init();
}

TEST_F(unit_making_test, a_made_unit_is_scaled_for_its_side_and_scene) {
  struct row {
    scene s;
    float mine, theirs;
    bool answer;
  };
  for (const row& r : {row{scene::GAME, 1.0f, 1.0f, true}, row{scene::DUNGEON_DWARF, 0.9f, 1.0f, true},
                       row{scene::PVP_BASIC, 0.9f, 0.9f, true}, row{scene::RAID_NIGHTCAT, 0.5f, 0.5f, false}}) {
    enter_battle(r.s);
    test_unit* mine = make_ready(team::MY_TEAM, 3001);
    test_unit* theirs = make_ready(team::ENEMY_TEAM, 4001);
    for (test_unit* u : {mine, theirs}) u->transform().set_local_scale({0.5f, 0.5f, 0.5f});
    EXPECT_EQ(ns_team::util_make_abstract::set_unit_scale(mine), r.answer);
    EXPECT_EQ(ns_team::util_make_abstract::set_unit_scale(theirs), r.answer);
    EXPECT_FLOAT_EQ(mine->transform().local_scale().x, r.mine) << static_cast<int>(r.s);
    EXPECT_FLOAT_EQ(theirs->transform().local_scale().x, r.theirs) << static_cast<int>(r.s);
  }
  EXPECT_FALSE(ns_team::util_make_abstract::set_unit_scale(nullptr));
}

TEST_F(unit_making_test, side_letters) {
  using ns_team::team_mgr;
  EXPECT_EQ(team_mgr::str_team_for_name(team::MY_TEAM), "m");
  EXPECT_EQ(team_mgr::str_team_for_name(team::ENEMY_TEAM), "e");
  EXPECT_EQ(team_mgr::str_team_for_name(team::OTHER_TEAM), "o");
  EXPECT_EQ(team_mgr::str_team_for_name(team::NONE), "n");
  EXPECT_EQ(team_mgr::str_team_for_name(static_cast<team>(3)), "n");
}

TEST_F(unit_making_test, the_hero_check_keeps_only_the_newest_living_hero) {
  auto& checks = ns_team::team_mgr::instance();
  EXPECT_FALSE(checks.check_count_exception_hero(team::MY_TEAM));  // no battle
  enter_battle_with_hero();
  EXPECT_FALSE(checks.check_count_exception_hero(team::NONE));
  ns_unit::hero::hero* first = make_hero_actor(1);
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(checks.check_count_exception_hero(team::MY_TEAM));
  ns_unit::hero::hero* second = make_hero_actor(2);
  // A unit of the hero kind that is not a hero actor is no hero here.
  make_ready(team::MY_TEAM, 4, kind::HERO);
  ns_unit::hero::hero* newest = make_hero_actor(3);
  ASSERT_NE(newest, nullptr);
  const engine::ref<ns_unit::unit> a(first), b(second), c(newest);
  EXPECT_EQ(ns_team::team_mgr::get_hero_list(side(team::MY_TEAM)),
            (std::vector<ns_unit::hero::hero*>{first, second, newest}));
  {
    tw_test::expect_error e("check_count_exception_hero error. dispose! id ");
    EXPECT_TRUE(checks.check_count_exception_hero(team::MY_TEAM));
    EXPECT_EQ(e.count(), 2);
  }
  frames(1);
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  EXPECT_TRUE(c);
  // The registry keeps the destroyed ones' entries; they count as missing.
  EXPECT_EQ(ns_team::team_mgr::get_hero_list(side(team::MY_TEAM)), std::vector<ns_unit::hero::hero*>{newest});
  EXPECT_FALSE(checks.check_count_exception_hero(team::MY_TEAM));
}

TEST_F(unit_making_test, a_form_change_makes_the_hero_again_where_the_old_one_stood) {
  auto& mine = ns_team::util_team_my::instance();
  EXPECT_EQ(mine.make_hero(1.0f, 2.0f, 3.0f, ns_unit::unit_enum::make_type::TRANSFORM), nullptr);  // no battle
  enter_battle_with_hero();
  ns_unit::hero::hero* old = make_hero_actor(1);
  ASSERT_NE(old, nullptr);
  // While the side's hero lives no other is made.
  EXPECT_EQ(mine.make_hero(1.0f, 2.0f, 3.0f, ns_unit::unit_enum::make_type::TRANSFORM), nullptr);
  EXPECT_EQ(side(team::MY_TEAM)->unit_count(), 1);

  ASSERT_TRUE(old->dead(true, false, false, ns_unit::unit_enum::dead_reason::TRANSFORM));
  ns_unit::hero::hero* made = mine.make_hero(-4.0f, -2.0f, 0.5f, ns_unit::unit_enum::make_type::TRANSFORM);
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made, old);
  EXPECT_EQ(made->team(), team::MY_TEAM);
  EXPECT_TRUE(side(team::MY_TEAM)->is_exist_unit(made));
  EXPECT_FLOAT_EQ(made->x(), -4.0f);
  EXPECT_FLOAT_EQ(made->y(), -2.0f);
  EXPECT_FLOAT_EQ(made->position().z, 0.5f);
  EXPECT_EQ(made->current_state_type(), state::APPEAR);
  EXPECT_EQ(made->game_obj().name(), "m_sample_hero_" + std::to_string(made->id()));
  EXPECT_EQ(ns_team::team_mgr::get_hero_list(side(team::MY_TEAM)), std::vector<ns_unit::hero::hero*>{made});
  // Outside the raid the third side has no container to make a hero in.
  EXPECT_EQ(ns_team::util_team_other::instance().make_hero(0.0f, 0.0f, 0.0f, ns_unit::unit_enum::make_type::NORMAL),
            nullptr);
}

TEST_F(unit_making_test, the_root_registered_templates_make_a_hero_a_soldier_and_a_monster) {
  enter_battle_with_hero();
  own_in_party(sidx::LENA, 0, 2);
  auto* mine = side(team::MY_TEAM);
  auto* enemy = side(team::ENEMY_TEAM);
  ASSERT_TRUE(mine->make_reserved_items(true));
  ASSERT_TRUE(enemy->make_reserved_items(true));
  ns_unit::unit* hero = mine->make_reserved_item(true, true, 0.0f);
  ns_unit::unit* soldier = mine->make_reserved_item(true, true, 0.0f);
  ns_unit::unit* monster = enemy->make_reserved_item(true, true, 0.0f);
  EXPECT_NE(dynamic_cast<ns_unit::hero::hero*>(hero), nullptr);
  EXPECT_NE(dynamic_cast<ns_unit::soldier::soldier*>(soldier), nullptr);
  EXPECT_NE(dynamic_cast<ns_unit::monster::monster*>(monster), nullptr);
  for (ns_unit::unit* u : {hero, soldier, monster}) {
    ASSERT_NE(u, nullptr);
    SCOPED_TRACE(u->game_obj().name());
    EXPECT_TRUE(u->did_init());
    ASSERT_NE(u->model_obj(), nullptr);
    EXPECT_GT(u->width(), 0.0f);
    EXPECT_NE(u->get_hp_gauge(), nullptr);
  }
  EXPECT_EQ(mine->unit_index_list(), (std::vector<int>{hero->id(), soldier->id()}));
  EXPECT_EQ(enemy->unit_index_list(), std::vector<int>{monster->id()});
  // The monster's template carries the tag the enemy checks count.
  EXPECT_EQ(ns_team::team_mgr::instance().get_tag_unit_count(), 1);
  EXPECT_FALSE(ns_team::team_mgr::instance().check_count_exception_enemy_empty());
  // My line: the hero 1 left of the screen (left edge -7), its soldier behind it.
  EXPECT_FLOAT_EQ(hero->x(), -8.0f);
  EXPECT_FLOAT_EQ(soldier->x(), -8.5f);
}

TEST_F(unit_making_test, the_enemy_checks_compare_the_registry_with_the_tagged_objects) {
  auto& checks = ns_team::team_mgr::instance();
  enter_battle();
  test_unit* held = make_ready(team::ENEMY_TEAM, 7001, kind::MONSTER);
  held->game_obj().set_tag(tag_enum::MONSTER);
  EXPECT_EQ(checks.get_tag_unit_count(), 1);
  EXPECT_FALSE(checks.check_count_exception_enemy_empty());
  // A stray: a tagged monster no container holds.
  test_unit* stray = make_unit_object("stray", kind::MONSTER);
  stray->game_obj().set_tag(tag_enum::MONSTER);
  const engine::ref<ns_unit::unit> stray_ref(stray);
  EXPECT_EQ(checks.get_tag_unit_count(), 2);
  {
    tw_test::expect_error e("check_count_exception_empty error. team_unit_count : 1, tag_unit count : 2");
    EXPECT_TRUE(checks.check_count_exception_enemy_empty());
  }
  // Fewer candidates than asked for: nothing is touched.
  EXPECT_FALSE(checks.check_count_exception_enemy(3));
  EXPECT_TRUE(stray_ref);
  EXPECT_TRUE(checks.check_count_exception_enemy(2));
  frames(1);
  EXPECT_EQ(checks.get_tag_unit_count(), 1);
  EXPECT_TRUE(side(team::ENEMY_TEAM)->is_exist_unit(held));
  // PvP answers false without counting.
  enter_battle(scene::PVP_BASIC);
  test_unit* untagged = make_ready(team::ENEMY_TEAM, 4001);
  (void)untagged;
  EXPECT_FALSE(checks.check_count_exception_enemy_empty());
}

TEST_F(unit_making_test, the_enemy_side_reports_a_mismatch_after_each_removal_and_reset) {
  enter_battle();
  auto* enemy = side(team::ENEMY_TEAM);
  test_unit* first = make_ready(team::ENEMY_TEAM, 7001, kind::MONSTER);
  test_unit* second = make_ready(team::ENEMY_TEAM, 7002, kind::MONSTER);
  // A removal whose unit went back to the pool leaves both counts equal: nothing is reported.
  EXPECT_TRUE(enemy->remove_unit(first));
  // A stray tagged monster no container holds.
  test_unit* stray = make_unit_object("stray", kind::MONSTER);
  stray->game_obj().set_tag(tag_enum::MONSTER);
  {
    tw_test::expect_error e("check_count_exception_empty error. team_unit_count : 0, tag_unit count : 1");
    EXPECT_TRUE(enemy->remove_unit(second));
    EXPECT_EQ(e.count(), 1);
  }
  {
    tw_test::expect_error e("check_count_exception_empty error. team_unit_count : 0, tag_unit count : 1");
    EXPECT_TRUE(enemy->reset());
    EXPECT_TRUE(enemy->reset_init());
    EXPECT_EQ(e.count(), 2);
  }
  // The report changes nothing: the stray stays.
  EXPECT_TRUE(stray->game_obj().active_in_hierarchy());
  // My side never reports.
  test_unit* mine = make_ready(team::MY_TEAM, 3001);
  EXPECT_TRUE(side(team::MY_TEAM)->remove_unit(mine));
}

}  // namespace
