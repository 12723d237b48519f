// Summons by ability: the count rule (refusals, the maker's summons alive against the maximum, a
// use of the whole maximum replacing them), the ids the managers' requests take while they build
// no record, and a summon record made into a unit by its side through the side's list, at its
// place, with its maker and make type.
#include "src/model/battle/rules/ability/util_ability_use_make.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <vector>

#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/rules/ability/ability_stat_data.h"
#include "src/model/battle/rules/ability/util_ability_use.h"
#include "src/model/battle/unit/monster/local_data.h"
#include "src/model/battle/unit/monster/monster.h"
#include "src/model/battle/unit/monster/monster_mgr.h"
#include "src/model/battle/unit/monster/my_monster_list.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/model/battle/unit/unit_pool.h"
#include "tests/model/battle/unit/unit_fixture.h"
#include "tests/model/battle/unit/unit_templates.h"

namespace {

using midx = ns_unit::monster::monster_enum::index;
using gidx = ns_unit::game_obj::game_obj_enum::index;
using make_type = ns_unit::unit_enum::make_type;
using target = ns_skill::skill_enum::target_type;
using ns_unit::util_ability_use_make;

class util_ability_use_make_test : public unit_fixture {
 protected:
  void SetUp() override {
    unit_fixture::SetUp();
    ASSERT_TRUE(ns_unit::monster::local_data::instance().load_data());
    add_unit_template<ns_unit::monster::monster>("prefab/unit/monster/normal/sample_monster", true);
    enter_battle();
    maker = make_standing(team::MY_TEAM, 3001);
    monsters = battle_mgr::instance().my_team()->monster_list();
    ASSERT_NE(monsters, nullptr);
  }
  void TearDown() override {
    ns_unit::unit_pool::instance().dispose();
    unit_fixture::TearDown();
  }

  static const util_ability_use_make& make() { return *ns_unit::util_ability_use::instance().util_make(); }

  // A summon by ability of that maker as the full summon record builds it.
  std::shared_ptr<ns_unit::unit_make_data> record_of(int in_maker_id,
                                                     make_type in_type = make_type::SUMMON_USING_ABILITY,
                                                     midx in_index = midx::SKELETON) const {
    return ns_unit::monster::monster_mgr::instance().get_util_make_data()->make_data_using_summon(
        in_index, monsters, maker->stat(), nullptr, in_type, 3, in_maker_id, -1.0f, -1.0f, 0.0f, 0.0f, 8.0f, true,
        nullptr);
  }
  static obj_list entry(ns_unit::unit_list_abstract* in_list, std::shared_ptr<ns_unit::unit_make_data> in_record,
                        float in_x, float in_y) {
    return std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_list, std::move(in_record), in_x, in_y});
  }
  // A summon made as the make part makes it; none when nothing was made.
  ns_unit::unit* summon(const std::shared_ptr<ns_unit::unit_make_data>& in_record, float in_x = 2.0f,
                        float in_y = 0.0f) {
    if (!in_record) return nullptr;
    util_ability_use_make::onMakeUnit(entry(monsters, in_record, in_x, in_y));
    return battle_mgr::instance().my_team()->get_unit(in_record->id());
  }
  int alive_summons() const {
    return monsters->get_unit_count_using_maker_id(maker->id(), static_cast<int>(midx::SKELETON),
                                                   make_type::SUMMON_USING_ABILITY);
  }
  bool make_monster(const ns_ability::ability_stat_data* in_data, int in_count, int in_max,
                    midx in_index = midx::SKELETON, team in_team = team::MY_TEAM, bool in_has_stat = true) const {
    return make().make_monster(in_data, in_has_stat ? maker->stat() : nullptr, nullptr, maker->id(), in_index, in_team,
                               maker->right(), maker->left(), maker->y(), 3, in_count, in_max, true, nullptr);
  }

  // An ability that may always fire: a target, probability 1; 8 s summons.
  const ns_ability::ability_stat_data sure{ns_ability::ability_enum::index::ATK_PERCENT_ADD,
                                           1.0f,
                                           1.0f,
                                           10.0f,
                                           8.0f,
                                           target::ALL,
                                           ns_unit::stat_enum::index::NONE};
  test_unit* maker = nullptr;
  ns_unit::unit_list_abstract* monsters = nullptr;
};

TEST_F(util_ability_use_make_test, a_summon_record_becomes_a_unit_of_the_makers_side_at_its_place) {
  const auto record = record_of(maker->id());
  ASSERT_NE(record, nullptr);
  ns_unit::unit* made = summon(record, 3.5f, -0.75f);
  ASSERT_NE(made, nullptr);
  EXPECT_NE(dynamic_cast<ns_unit::monster::monster*>(made), nullptr);
  EXPECT_EQ(made->team(), team::MY_TEAM);
  EXPECT_EQ(made->index(), static_cast<int>(midx::SKELETON));
  EXPECT_EQ(made->maker_id(), maker->id());
  EXPECT_EQ(made->make_type(), make_type::SUMMON_USING_ABILITY);
  EXPECT_FLOAT_EQ(made->x(), 3.5f);
  EXPECT_FLOAT_EQ(made->y(), -0.75f);
  EXPECT_TRUE(made->is_exist_cooltime(cool::LIVE));  // lives as long as the ability says
  EXPECT_EQ(alive_summons(), 1);

  // Entries that cannot be made are ignored: too short, a record of another side or kind than the
  // list, a list its side does not hold.
  const int before = battle_mgr::instance().my_team()->unit_count();
  auto short_entry = entry(monsters, record_of(maker->id()), 0.0f, 0.0f);
  short_entry->pop_back();
  util_ability_use_make::onMakeUnit(short_entry);
  util_ability_use_make::onMakeUnit(nullptr);
  util_ability_use_make::onMakeUnit(
      entry(battle_mgr::instance().enemy_team()->monster_list(), record_of(maker->id()), 0.0f, 0.0f));
  util_ability_use_make::onMakeUnit(
      entry(battle_mgr::instance().my_team()->game_obj_list(), record_of(maker->id()), 0.0f, 0.0f));
  auto loose = ns_unit::unit_list_abstract::make<ns_unit::monster::my_monster_list>();
  util_ability_use_make::onMakeUnit(entry(loose.get(), record_of(maker->id()), 0.0f, 0.0f));
  util_ability_use_make::onMakeUnit(entry(monsters, nullptr, 0.0f, 0.0f));
  EXPECT_EQ(battle_mgr::instance().my_team()->unit_count(), before);
}

TEST_F(util_ability_use_make_test, a_summon_whose_arrival_ends_the_battle_is_left_alone) {
  struct ender {
    void onAdd(ns_unit::unit* in_unit) {
      (void)in_unit;
      battle_mgr::instance().dispose_team();
    }
  } e;
  const auto record = record_of(maker->id());
  const auto later = record_of(maker->id());
  ASSERT_TRUE(record && later);
  battle_mgr::instance().event_unit_add.add(&e, &ender::onAdd);
  util_ability_use_make::onMakeUnit(entry(monsters, record, 1.0f, 0.0f));
  battle_mgr::instance().event_unit_add.remove(&e, &ender::onAdd);
  EXPECT_EQ(battle_mgr::instance().my_team(), nullptr);
  // The side's list is gone with it: a later entry naming it is ignored without reading it.
  util_ability_use_make::onMakeUnit(entry(monsters, later, 1.0f, 0.0f));
  frames(2);
}

TEST_F(util_ability_use_make_test, the_count_rule_holds_the_makers_summons_by_ability_to_the_maximum) {
  ASSERT_NE(summon(record_of(maker->id())), nullptr);
  ASSERT_NE(summon(record_of(maker->id())), nullptr);
  // Not counted: another maker's summons and this maker's summons by skill.
  ASSERT_NE(summon(record_of(maker->id() + 1)), nullptr);
  ASSERT_NE(summon(record_of(maker->id(), make_type::SUMMON_USING_SKILL)), nullptr);
  ASSERT_EQ(alive_summons(), 2);

  // Two alive of at most two: refused. Of at most three: the use goes on (the monster manager
  // builds no record for an ability, so nothing more is made).
  EXPECT_FALSE(make_monster(&sure, 1, 2));
  const int units = battle_mgr::instance().my_team()->unit_count();
  EXPECT_TRUE(make_monster(&sure, 1, 3));
  EXPECT_EQ(alive_summons(), 2);
  EXPECT_EQ(battle_mgr::instance().my_team()->unit_count(), units);

  // A use that makes the whole maximum first removes the maker's summons of that row, of any make
  // type, and no other maker's.
  EXPECT_TRUE(make_monster(&sure, 2, 2));
  EXPECT_EQ(alive_summons(), 0);
  EXPECT_EQ(monsters->get_unit_count_using_maker_id(maker->id(), -1, make_type::NONE), 0);
  EXPECT_EQ(monsters->get_unit_count_using_maker_id(maker->id() + 1, -1, make_type::NONE), 1);
}

TEST_F(util_ability_use_make_test, refused_uses_remove_nothing) {
  ASSERT_NE(summon(record_of(maker->id())), nullptr);
  const ns_ability::ability_stat_data no_target{ns_ability::ability_enum::index::ATK_PERCENT_ADD,
                                                1.0f,
                                                1.0f,
                                                10.0f,
                                                8.0f,
                                                target::NONE,
                                                ns_unit::stat_enum::index::NONE};
  const ns_ability::ability_stat_data never{ns_ability::ability_enum::index::ATK_PERCENT_ADD,
                                            1.0f,
                                            0.0f,
                                            10.0f,
                                            8.0f,
                                            target::ALL,
                                            ns_unit::stat_enum::index::NONE};
  struct refusal {
    const char* what;
    const ns_ability::ability_stat_data* data;
    int count;
    int max;
    midx index;
    team side;
    bool has_stat;
  };
  const refusal cases[] = {
      {"no count", &sure, 0, 1, midx::SKELETON, team::MY_TEAM, true},
      {"negative count", &sure, -1, 1, midx::SKELETON, team::MY_TEAM, true},
      {"no maximum", &sure, 1, 0, midx::SKELETON, team::MY_TEAM, true},
      {"no record", nullptr, 1, 1, midx::SKELETON, team::MY_TEAM, true},
      {"no stats", &sure, 1, 1, midx::SKELETON, team::MY_TEAM, false},
      {"no row", &sure, 1, 1, midx::NONE, team::MY_TEAM, true},
      {"no target", &no_target, 1, 1, midx::SKELETON, team::MY_TEAM, true},
      {"no chance", &never, 1, 1, midx::SKELETON, team::MY_TEAM, true},
      {"no side", &sure, 1, 1, midx::SKELETON, team::NONE, true},
  };
  for (const refusal& c : cases) {
    EXPECT_FALSE(make_monster(c.data, c.count, c.max, c.index, c.side, c.has_stat)) << c.what;
    EXPECT_EQ(alive_summons(), 1) << c.what;
  }
}

TEST_F(util_ability_use_make_test, game_objects_follow_the_same_rule_and_each_request_takes_one_id) {
  ns_unit::unit_list_abstract* objects = battle_mgr::instance().my_team()->game_obj_list();
  ASSERT_NE(objects, nullptr);
  const auto summon_objects = [&](const ns_ability::ability_stat_data* in_data, int in_count, int in_max) {
    return make().make_game_obj(in_data, maker->stat(), nullptr, maker->id(), gidx::GHOST, team::MY_TEAM,
                                maker->right(), maker->left(), maker->y(), 3, 0, 0, 0, in_count, in_max, false,
                                nullptr);
  };
  const int first = objects->item_last_id();
  EXPECT_TRUE(summon_objects(&sure, 3, 5));
  EXPECT_EQ(objects->item_last_id(), first + 3);  // one id per summon asked, none built
  EXPECT_EQ(objects->unit_count(), 0);
  EXPECT_FALSE(summon_objects(&sure, 0, 5));
  EXPECT_FALSE(summon_objects(nullptr, 1, 5));
  EXPECT_FALSE(make().make_game_obj(&sure, maker->stat(), nullptr, maker->id(), gidx::NONE, team::MY_TEAM, 0, 0, 0, 3,
                                    0, 0, 0, 1, 1, false, nullptr));
  EXPECT_EQ(objects->item_last_id(), first + 3);
}

TEST_F(util_ability_use_make_test, summons_appear_beyond_the_makers_front_or_back_edge) {
  struct place {
    team side;
    bool forward;
    float x;
  };
  // A maker from 1 to 2.
  const place cases[] = {
      {team::MY_TEAM, true, 2.2f},
      {team::MY_TEAM, false, 0.8f},
      {team::ENEMY_TEAM, true, 0.8f},
      {team::ENEMY_TEAM, false, 2.2f},
  };
  for (const place& c : cases) {
    EXPECT_FLOAT_EQ(util_ability_use_make::appear_x(c.side, 2.0f, 1.0f, c.forward), c.x)
        << static_cast<int>(c.side) << " " << c.forward;
  }
}

}  // namespace
