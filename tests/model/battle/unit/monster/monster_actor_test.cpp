// The monster actor as its side's list makes it: HP of its type at the wave's level (the level the
// campaign gives each point of a stage), the defence element and difficulty abilities of the
// scene, the raid boss's shared HP, summoned monsters with their copied stats, pooled reuse, and
// the summon records themselves.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/rules/ability/ability_container.h"
#include "src/model/battle/rules/ability/local_data.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/model/battle/stage/util_monster_buff.h"
#include "src/model/battle/unit/monster/enemy_monster_list.h"
#include "src/model/battle/unit/monster/local_data.h"
#include "src/model/battle/unit/monster/monster.h"
#include "src/model/battle/unit/monster/monster_mgr.h"
#include "src/model/battle/unit/monster/my_monster_list.h"
#include "src/model/battle/unit/monster/other_monster_list.h"
#include "src/model/battle/unit/monster/scene_monster_rule.h"
#include "src/model/battle/unit/unit_pool.h"
#include "src/features/dungeon/dwarf/dungeon_dwarf_info_mgr.h"
#include "src/features/dungeon/flame/dungeon_flame_info_mgr.h"
#include "src/features/dungeon/vorun/dungeon_vorun_info_mgr.h"
#include "src/features/raid/nightcat/raid_nightcat_mgr.h"
#include "src/main/composition_root.h"
#include "tests/model/battle/unit/unit_fixture.h"
#include "tests/support/expect_error.h"
#include "tests/model/battle/unit/unit_templates.h"

namespace {

using ns_unit::monster::monster_enum;
using midx = monster_enum::index;
using make_type = ns_unit::unit_enum::make_type;
using number = lib_infinity_number::infinity_number;
using property = ns_property::property_enum::index;

// A null becomes -1, a value none of the checks expects, so a missing number fails the comparison
// and does not crash the test.
decimal value_of(const number* in_value) { return in_value ? in_value->real_value() : decimal(-1); }

// Monsters are made by way of a side's list, as in battle, so the tests cover record, pool,
// template and actor together.
class monster_actor_test : public unit_fixture {
 protected:
  // The tables come first because the list builds its records from the monster rows. The template
  // stands in for the prefab that the new actors are made from.
  void SetUp() override {
    unit_fixture::SetUp();
    ASSERT_TRUE(ns_unit::monster::local_data::instance().load_data());
    ASSERT_TRUE(ns_ability::local_data::instance().load_data());
    add_unit_template<ns_unit::monster::monster>("prefab/unit/monster/normal/sample_monster", true);
  }
  // The pool is one shared instance, so monsters left in it would be handed to the next test. It
  // is emptied before the base fixture takes down the rest.
  void TearDown() override {
    ns_unit::unit_pool::instance().dispose();
    unit_fixture::TearDown();
  }
  // The enemy side is the default, as most of these checks concern the monsters the player fights.
  template <class List = ns_unit::monster::enemy_monster_list>
  List* install() {
    return install_unit_list<List>();
  }
  // A table monster of that level made by its list.
  ns_unit::monster::monster* make(ns_unit::monster::monster_list_abstract* in_list, midx in_index, std::int64_t in_lv) {
    auto record = in_list->make_normal_data(in_index, in_lv, -1);
    if (!record) return nullptr;
    return dynamic_cast<ns_unit::monster::monster*>(in_list->make_item(record, true, true, make_type::NORMAL));
  }
};

TEST_F(monster_actor_test, a_wave_monster_has_the_hp_of_its_type_at_the_level_of_its_place_in_the_campaign) {
  enter_battle();
  auto* list = install();
  struct place {
    int lv, chapter, stage, wave;
    std::int64_t monster_lv;
  };
  // HP = base + n x add + growth x (10 q (q - 1) + r q), n = lv - 1, q = n / 20, r = n % 20.
  const auto hp_of = [](long long base, long long add, long long growth, std::int64_t lv) {
    const long long n = lv - 1, q = n / 20, r = n % 20;
    return decimal(base + n * add + growth * (10 * q * (q - 1) + r * q));
  };
  // The places sit on the edges of the numbering. Wave 6 is already one level above wave 1, the
  // last wave of stage 100 is level 200, and chapter 2 begins at 241. Campaign level 2 begins at
  // 2361, directly after the 2360 that ends level 1.
  for (const place& p : {place{1, 1, 1, 1, 1}, place{1, 1, 1, 6, 2}, place{1, 1, 100, 10, 200},
                         place{1, 2, 1, 1, 241}, place{1, 10, 100, 10, 2360}, place{2, 1, 1, 1, 2361},
                         place{2, 2, 1, 1, 2621}}) {
    const std::int64_t lv = ns_stage::stage_mgr::instance().get_monster_lv(p.lv, p.chapter, p.stage, p.wave);
    ASSERT_EQ(lv, p.monster_lv) << p.lv << "-" << p.chapter << "-" << p.stage << "-" << p.wave;
    auto* normal = make(list, midx::SKELETON, lv);
    // The boss is made at the same level as the normal monster, so a difference in HP comes from
    // its own row of base, step and growth.
    auto* boss = make(list, midx::BOSS_SLIME_BIG, lv);
    ASSERT_TRUE(normal && boss);
    EXPECT_EQ(value_of(normal->hp()), hp_of(300, 500, 300, lv)) << "level " << lv;
    EXPECT_EQ(value_of(normal->max_hp()), hp_of(300, 500, 300, lv));
    EXPECT_EQ(value_of(boss->hp()), hp_of(1000, 6000, 2000, lv)) << "level " << lv;
  }
  // The listed levels of the HP rule.
  for (const auto& [lv, hp] : {std::pair<std::int64_t, long long>{1, 300}, {2, 800}, {21, 10300}, {22, 11100},
                               {41, 26300}}) {
    auto* normal = make(list, midx::SKELETON, lv);
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(value_of(normal->hp()), decimal(hp)) << "level " << lv;
  }
  // A level of 0 keeps the unit core's 200 and no scaling; a table monster's attack is 0.
  auto* zero = make(list, midx::VORUN_SLIME, 0);
  ASSERT_NE(zero, nullptr);
  EXPECT_EQ(value_of(zero->hp()), decimal(200));
  EXPECT_EQ(value_of(zero->stat()->attack().get()), decimal(0));
}

TEST_F(monster_actor_test, the_row_gives_type_boss_flag_ids_and_names_and_a_wrong_record_is_refused) {
  enter_battle();
  // Two sides are installed because each list numbers its own units: the first ids are 6001 for
  // mine, 7001 for the enemy and 8001 for the other side.
  auto* mine = install<ns_unit::monster::my_monster_list>();
  auto* theirs = install<ns_unit::monster::enemy_monster_list>();
  EXPECT_EQ(mine->make_normal_data(midx::NONE, 1, -1), nullptr);
  auto* a = make(mine, midx::SKELETON, 3);
  auto* b = make(theirs, midx::VORUN_SLIME, 3);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->id(), 6001);
  EXPECT_EQ(b->id(), 7001);
  EXPECT_EQ(ns_unit::unit_list_abstract::make<ns_unit::monster::other_monster_list>()->add_item_id(), 8001);
  EXPECT_EQ(a->type(), monster_enum::type::NORMAL);
  EXPECT_FALSE(a->is_boss());
  // The boss flag covers more than the type BOSS, so code that asks for bosses should use is_boss
  // and not compare types.
  EXPECT_TRUE(b->is_boss());  // a vorun is a boss
  EXPECT_EQ(b->unit_sub_type(), static_cast<int>(monster_enum::type::VORUN));
  EXPECT_EQ(ns_unit::monster::monster_mgr::instance().get_monster_sub_type(b), monster_enum::type::VORUN);
  EXPECT_TRUE(a->is_skill_auto());
  EXPECT_EQ(a->lv(), 3);
  EXPECT_EQ(a->make_data()->live_duration(), -1.0f);
  // The object name is put together from the prefab name and the unit id, which keeps two monsters
  // of one prefab apart.
  EXPECT_EQ(a->game_obj().name(), "m_sample_monster_6001");

  // Another kind's record: init refuses and forgets the record.
  auto plain = std::make_shared<ns_unit::unit_make_data>(kind::MONSTER, 6100, 2, 1, -1, team::MY_TEAM,
                                                         make_type::NORMAL, -1, -1.0f);
  // The actor is made directly, past the list, because the list would build a proper monster
  // record of its own.
  auto* bare = make_unit_object<ns_unit::monster::monster>("bare", kind::MONSTER);
  EXPECT_FALSE(bare->init(plain, false));
  // After the refusal no record may remain, or later calls would read a plain unit record as a
  // monster's.
  EXPECT_EQ(bare->make_data(), nullptr);
}

TEST_F(monster_actor_test, a_pooled_monster_keeps_its_type_and_takes_the_new_level) {
  enter_battle();
  auto* list = install();
  auto* first = make(list, midx::BOSS_SLIME_BIG, 2);
  ASSERT_NE(first, nullptr);
  // Out of its side and back to the pool.
  ASSERT_TRUE(battle_mgr::instance().enemy_team()->remove_unit(first));
  auto* again = make(list, midx::BOSS_SLIME_BIG, 22);
  // The same pointer proves the reuse. Without it the checks below would only describe a freshly
  // made monster.
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->type(), monster_enum::type::BOSS);
  EXPECT_TRUE(again->is_boss());
  // Level 22 gives 1000 + 21 x 6000 + 1 x 2000 = 129000, with nothing kept from the level 2 the
  // object had before.
  EXPECT_EQ(value_of(again->hp()), decimal(1000 + 21 * 6000 + 2000));
}

TEST_F(monster_actor_test, the_campaign_gives_a_defence_element_and_difficulty_abilities_other_scenes_none) {
  enter_battle();
  auto* list = install();
  auto& position = ns_stage::stage_info_mgr::instance();
  // Level 1 chapter 1: no element, no abilities.
  auto* plain = make(list, midx::SKELETON, 5);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->property_defense(), ns_property::property_enum::index::NONE);
  // The answer is false when the place has no difficulty ability to add.
  EXPECT_FALSE(plain->make_ability(plain->ability_data()));
  // Level 2 chapter 2 (difficulty 2): FIRE and a dodge of 20.
  ASSERT_TRUE(position.add_item(2));
  position.set_current_lv(2);
  position.set_current_chapter(2);
  auto* hard = make(list, midx::SKELETON, 5);
  ASSERT_NE(hard, nullptr);
  EXPECT_EQ(hard->property_defense(), ns_property::property_enum::index::FIRE);
  // The level sets only the defence element; the attack element stays NONE.
  EXPECT_EQ(hard->property_attack(), ns_property::property_enum::index::NONE);
  EXPECT_FLOAT_EQ(hard->ability_data()->get_stat_value(ns_ability::ability_enum::index::DODGE_VALUE_ADD), 20.0f);

  // The gate dungeon has no level element or abilities.
  enter_battle(ns_scene::scene_enum::index::DUNGEON_GATE);
  auto* gate_list = install();
  auto* gate = make(gate_list, midx::SKELETON, 5);
  ASSERT_NE(gate, nullptr);
  EXPECT_EQ(gate->property_defense(), ns_property::property_enum::index::NONE);
  EXPECT_FALSE(gate->make_ability(gate->ability_data()));
}

TEST_F(monster_actor_test, a_dungeon_monster_takes_the_element_and_difficulty_of_the_level_being_played) {
  using scene = ns_scene::scene_enum::index;
  using property = ns_property::property_enum::index;
  using ability = ns_ability::ability_enum::index;
  // Each row names a dungeon, the level selected in it, and the element, dodge and damage
  // reduction expected from that level.
  struct row {
    scene dungeon;
    int lv;
    property element;
    float dodge, none;
  };
  for (const row& r : {row{scene::DUNGEON_DWARF, 25, property::BRIGHT, 50.0f, 0.02f},
                       row{scene::DUNGEON_FLAME, 45, property::LAND, 225.0f, 0.175f},
                       row{scene::DUNGEON_VORUN, 2, property::FIRE, 45.0f, 0.02f}}) {
    SCOPED_TRACE(static_cast<int>(r.dungeon));
    // The entry sets the level being played before the scene starts.
    ns_dungeon::dwarf::dungeon_dwarf_info_mgr::instance().set_select_lv(r.dungeon == scene::DUNGEON_DWARF ? r.lv : 1);
    ns_dungeon::flame::dungeon_flame_info_mgr::instance().set_select_lv(r.dungeon == scene::DUNGEON_FLAME ? r.lv : 1);
    ns_dungeon::vorun::dungeon_vorun_info_mgr::instance().set_select_lv(r.dungeon == scene::DUNGEON_VORUN ? r.lv : 1);
    enter_battle(r.dungeon);
    auto* list = install();
    auto* m = make(list, midx::SKELETON, 7);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->property_defense(), r.element);
    // The bonus is checked twice: here in the monster's ability container, and below in the stat
    // set that battle reads.
    EXPECT_FLOAT_EQ(m->ability_data()->get_stat_value(ability::DODGE_VALUE_ADD), r.dodge);
    EXPECT_FLOAT_EQ(m->stat()->dodge(), r.dodge);  // laid on the stat set
    EXPECT_FLOAT_EQ(m->ability_data()->get_ratio(ability::HURT_DAMAGE_SUB_PROPERTY_NONE, false), r.none);
  }
  // A level below 1 gives no element and no difficulty.
  ns_dungeon::dwarf::dungeon_dwarf_info_mgr::instance().set_select_lv(0);
  enter_battle(scene::DUNGEON_DWARF);
  auto* m = make(install(), midx::SKELETON, 7);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->property_defense(), property::NONE);
  EXPECT_FLOAT_EQ(m->stat()->dodge(), 0.0f);
}

TEST_F(monster_actor_test, the_raid_boss_enters_with_the_hp_the_raid_has_left) {
  // The raid's numbers have to be set before the boss is made, because it takes its HP from them
  // on entering.
  ns_raid_nightcat::raid_nightcat_mgr::instance().set_monster_hp(number(decimal(4000)), number(decimal(9000)));
  enter_battle(ns_scene::scene_enum::index::RAID_NIGHTCAT);
  auto* list = install();
  auto* boss = make(list, midx::BOSS_SLIME_BIG, 30);
  ASSERT_NE(boss, nullptr);
  // By its row a boss of level 30 would have 1000 + 29 x 6000 + 9 x 2000 = 193000 HP. Both current
  // and maximum HP must come from the raid instead.
  EXPECT_EQ(value_of(boss->hp()), decimal(4000));
  EXPECT_EQ(value_of(boss->max_hp()), decimal(9000));
}

// What a folder would register for its scene: an element, a dodge bonus and one shared HP.
class planted_monster_rule : public ns_unit::monster::scene_monster_rule {
 public:
  explicit planted_monster_rule(ns_scene::scene_enum::index in_scene) : scene_(in_scene) {}
  ns_scene::scene_enum::index scene_index() const override { return scene_; }
  property get_monster_property() const override { return property::WIND; }
  bool make_monster_ability(ns_ability::ability_container* io_ability_data, property in_defense) const override {
    // The method is const, so the note of the element goes into a mutable member.
    seen_defense = in_defense;
    return ns_stage::util_monster_buff::make_ability_internal(io_ability_data,
                                                              ns_ability::ability_enum::index::DODGE_VALUE_ADD, 33.0f);
  }
  // The pointers lead into the rule object itself, so the rule has to outlive every use of them.
  const number* monster_hp() const override { return &hp; }
  const number* monster_hp_max() const override { return &hp_max; }

  number hp{decimal(700)};
  number hp_max{decimal(800)};
  mutable property seen_defense = property::NONE;

 private:
  ns_scene::scene_enum::index scene_;
};

TEST_F(monster_actor_test, a_rule_registered_for_a_side_modes_scene_sets_its_monsters) {
  using scene = ns_scene::scene_enum::index;
  auto& monsters = ns_unit::monster::monster_mgr::instance();
  // The manager hands back these very addresses, so it keeps pointers and no copies. The rules
  // live only as long as this test, which is why the real ones are installed again at its end.
  planted_monster_rule gate(scene::DUNGEON_GATE), second(scene::DUNGEON_GATE), stage(scene::GAME), none(scene::NONE);
  {
    // The main stage's monsters follow the stage; a scene takes one rule.
    tw_test::expect_error refused("scene monster rule");
    monsters.install_scene_rules({&gate, &stage, &second, &none});
    // Refused are the rule for GAME, the second one for DUNGEON_GATE and the one for NONE. The
    // first rule given for a scene is the one that stays.
    EXPECT_EQ(refused.count(), 3);
  }
  EXPECT_EQ(monsters.get_scene_rule(scene::DUNGEON_GATE), &gate);
  EXPECT_EQ(monsters.get_scene_rule(scene::GAME), nullptr);
  // A new install drops the earlier rules: the dwarf's is gone with this one.
  EXPECT_EQ(monsters.get_scene_rule(scene::DUNGEON_DWARF), nullptr);

  enter_battle(scene::DUNGEON_GATE);
  auto* m = make(install(), midx::SKELETON, 7);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->property_defense(), property::WIND);
  // The element the rule gave is passed back to it when the abilities are made, so a rule can let
  // its abilities depend on the element.
  EXPECT_EQ(gate.seen_defense, property::WIND);
  EXPECT_FLOAT_EQ(m->stat()->dodge(), 33.0f);
  // The shared HP of 700 out of 800 replaces what the row would give at level 7.
  EXPECT_EQ(value_of(m->hp()), decimal(700));
  EXPECT_EQ(value_of(m->max_hp()), decimal(800));
  // The manager is shared by all tests, so the program's own rules go back in before the planted
  // ones leave scope.
  monsters.install_scene_rules(tenthwave::composition_root::registrations().scene_monster_rules());
}

TEST_F(monster_actor_test, summon_records_copy_the_summoners_share_and_refuse_other_make_types) {
  enter_battle();
  auto* list = install();
  test_unit* summoner = make_ready(team::ENEMY_TEAM, 7500, kind::SOLDIER);
  summoner->attack_value = 1000.0f;
  summoner->hp_value = 4000.0f;
  // The reset comes after the two values are set, so that the stats the summons copy are built
  // from 1000 attack and 4000 HP.
  ASSERT_TRUE(summoner->reset(true, make_type::NORMAL));
  auto& monsters = ns_unit::monster::monster_mgr::instance();
  // The 0.1 is added to the row's attack ratio, the 0.0 to its HP ratio, and 8.0 is the lifetime
  // in the record. Only the monster, the use of stats and the make type vary between the calls.
  const auto summon = [&](midx in_index, bool in_use_stat, make_type in_type) {
    return monsters.make_data_using_summon(in_index, summoner, list, 0.1f, 0.0f, 8.0f, in_use_stat, nullptr, in_type);
  };
  EXPECT_EQ(summon(midx::SKELETON, true, make_type::NORMAL), nullptr);
  EXPECT_EQ(summon(midx::SKELETON, true, make_type::TRANSFORM), nullptr);
  EXPECT_EQ(summon(midx::NONE, true, make_type::SUMMON_USING_SKILL), nullptr);
  EXPECT_EQ(summon(midx::DINI, true, make_type::SUMMON_USING_SKILL), nullptr);  // no row
  EXPECT_EQ(monsters.make_data_using_summon(midx::SKELETON, summoner, nullptr, 0, 0, 1, true, nullptr,
                                            make_type::SUMMON_USING_SKILL),
            nullptr);

  const auto record = summon(midx::SKELETON, true, make_type::SUMMON_USING_SKILL);
  ASSERT_NE(record, nullptr);
  // This is still the first id of the enemy list, so the refused calls above have not used up any.
  EXPECT_EQ(record->id(), 7001);
  EXPECT_EQ(record->maker_id(), 7500);
  EXPECT_EQ(record->lv(), summoner->lv());
  EXPECT_EQ(record->awakening_lv(), -1);
  EXPECT_EQ(record->team(), team::ENEMY_TEAM);
  EXPECT_EQ(record->live_duration(), 8.0f);
  ASSERT_NE(record->stat(), nullptr);
  // The row's ratios (a_r 0.3 + 0.1 added, h_r 1) of the summoner's numbers.
  EXPECT_EQ(value_of(record->stat()->attack().get()), decimal(400));
  EXPECT_EQ(value_of(record->stat()->hp().get()), decimal(4000));
  // Without the request to use stats the record carries none, and the monster must then take its
  // numbers from its row.
  EXPECT_EQ(summon(midx::SKELETON, false, make_type::DROOBY)->stat(), nullptr);
  // Given base ratios replace the row's.
  const auto half = monsters.get_util_make_data()->make_data_using_summon(
      midx::SKELETON, list, summoner->stat(), nullptr, make_type::SUMMON_USING_ATTACK, 4, 7500, 0.5f, 0.5f, 0.0f, 0.25f,
      -1.0f, true, nullptr);
  ASSERT_TRUE(half && half->stat());
  EXPECT_EQ(value_of(half->stat()->attack().get()), decimal(500));
  EXPECT_EQ(value_of(half->stat()->hp().get()), decimal(3000));
  // The summoning ability's form and monster cards build nothing.
  EXPECT_EQ(monsters.make_data_using_summon(midx::SKELETON, list, summoner->stat(), nullptr,
                                            make_type::SUMMON_USING_ABILITY, 1, 7500, -1, -1, 0, 0, 1, true, nullptr),
            nullptr);
  EXPECT_EQ(monsters.make_data_using_monster_card(), nullptr);

  // The summoned monster keeps its copied stats at any level; a DROOBY one uses its row and level.
  auto* summoned = dynamic_cast<ns_unit::monster::monster*>(list->make_item(record, true, true, record->make_type()));
  ASSERT_NE(summoned, nullptr);
  EXPECT_EQ(value_of(summoned->hp()), decimal(4000));
  EXPECT_EQ(value_of(summoned->stat()->attack().get()), decimal(400));
  // Stats are asked for here as well, yet a DROOBY monster follows its row, so the request alone
  // does not decide where the HP come from.
  const auto drooby = summon(midx::SKELETON, true, make_type::DROOBY);
  auto* from_drooby = dynamic_cast<ns_unit::monster::monster*>(list->make_item(drooby, true, true, make_type::DROOBY));
  ASSERT_NE(from_drooby, nullptr);
  // This is the row's HP without the growth part, which is 0 up to level 21, so the check suits a
  // summoner of at most that level.
  EXPECT_EQ(value_of(from_drooby->hp()), decimal(300 + (summoner->lv() - 1) * 500));
}

}  // namespace
