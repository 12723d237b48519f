// Skill use on units in a battle: the retry wait of a slot, the wait of a slot skill that found
// nobody, a use that reaches its targets, and the target search by side, action and target kind.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "src/model/battle/objects/skill/local_active_data.h"
#include "src/model/battle/objects/skill/local_data.h"
#include "src/model/battle/objects/skill/local_passive_data.h"
#include "src/model/battle/objects/skill_obj/skill_obj_mgr.h"
#include "src/model/battle/rules/skill/unit_skill_active.h"
#include "src/model/battle/rules/skill/util_skill_target.h"
#include "src/model/battle/unit/util_cooltime.h"
#include "tests/model/battle/unit/unit_fixture.h"

namespace {

using skill = ns_skill::skill_enum::index;
using target = ns_skill::skill_enum::target_type;
using action = ns_skill::skill_enum::action_type;

// Far enough from the one-second retry wait that a check can tell which of the two was applied.
constexpr float FULL_COOLTIME = 5.0f;

// Builds a skill entry with ratio and probability at 1, so chance plays no part. The default
// in_use_max of -1 means no limit on the number of uses.
std::shared_ptr<ns_unit::unit_skill_data> slot_skill(skill in_skill, int in_use_max = -1, float in_range_circle = 0.0f) {
  auto data = std::make_shared<ns_unit::unit_skill_data>();
  data->set_index(in_skill);
  data->set_ratio(1.0f);
  data->set_probability(1.0f);
  data->set_cooltime(FULL_COOLTIME);
  data->set_target_type(target::ONE);
  data->set_range_circle(in_range_circle);
  data->set_use_count_max(in_use_max);
  return data;
}

class util_skill_test : public unit_fixture {
 protected:
  void SetUp() override {
    unit_fixture::SetUp();
    ASSERT_TRUE(ns_skill::local_active_data::instance().load_data());
    ASSERT_TRUE(ns_skill::local_passive_data::instance().load_data());
    ASSERT_TRUE(ns_skill::local_data::instance().load_data());
    // Requests are kept in a singleton and point to units. It is emptied before each test so that
    // request counts start at 0, and again in TearDown before the base fixture ends the battle.
    ns_skill_obj::skill_obj_mgr::instance().reset();
  }
  void TearDown() override {
    ns_skill_obj::skill_obj_mgr::instance().reset();
    ns_skill::local_data::instance().dispose();
    ns_skill::local_active_data::instance().dispose();
    ns_skill::local_passive_data::instance().dispose();
    unit_fixture::TearDown();
  }

  // A unit whose slot 0 holds that skill, its slot cooldown not running.
  test_unit* make_with_skill(team in_team, int in_id, std::shared_ptr<ns_unit::unit_skill_data> in_skill,
                             kind in_kind = kind::HERO, float in_x = 0.0f) {
    // make_ready takes the skills from next_skills_, so they must be put there before the unit is
    // made.
    next_skills_ = {{0, std::move(in_skill)}};
    test_unit* u = make_ready(in_team, in_id, in_kind, in_x);
    // Clears whatever wait the slot has after set-up; a wait seen later can then only come from
    // the call under test.
    u->remove_skill_cooltime(0);
    return u;
  }
  // Reads 0 when the slot holds no cooldown, which is what the refused rows of the retry test
  // expect.
  static float slot_wait(const ns_unit::unit* in_unit) { return in_unit->get_remain_cooltime(cool::SKILL_SLOT_0); }
};

// A wait of one second is kept as asked for the player's side, and for the enemy side in PvP. A
// shorter wait, an enemy in the campaign or a multi skill gets the full cooldown instead, and a
// spent skill or the third side gets none and returns false.
TEST_F(util_skill_test, a_retry_keeps_a_one_second_wait_and_otherwise_waits_the_full_cooldown) {
  struct row {
    const char* name;
    team side;
    ns_scene::scene_enum::index scene;
    skill index;
    int used, use_max;
    // The wait asked for, which need not be the wait held: 1.0 stays 1.0 in the first row, while
    // 0.5 in the second becomes the full 5.0.
    float wait;
    bool result;
    float expected;  // 0: no cooldown held
  };
  const row rows[] = {
      {"player, 1 s kept", team::MY_TEAM, ns_scene::scene_enum::index::GAME, skill::FIREBALL_TYPE1, 0, -1, 1.0f, true, 1.0f},
      {"player, 0.5 s is below the floor", team::MY_TEAM, ns_scene::scene_enum::index::GAME, skill::FIREBALL_TYPE1, 0, -1, 0.5f, true, FULL_COOLTIME},
      {"enemy in the campaign", team::ENEMY_TEAM, ns_scene::scene_enum::index::GAME, skill::FIREBALL_TYPE1, 0, -1, 1.0f, true, FULL_COOLTIME},
      {"enemy in PvP, 1 s kept", team::ENEMY_TEAM, ns_scene::scene_enum::index::PVP_BASIC, skill::FIREBALL_TYPE1, 0, -1, 1.0f, true, 1.0f},
      {"multi skill", team::MY_TEAM, ns_scene::scene_enum::index::GAME, skill::BERSERKER_BLEEDING, 0, -1, 1.0f, true, FULL_COOLTIME},
      {"used up", team::MY_TEAM, ns_scene::scene_enum::index::GAME, skill::FIREBALL_TYPE1, 2, 2, 1.0f, false, 0.0f},
      {"raid's third side", team::OTHER_TEAM, ns_scene::scene_enum::index::GAME, skill::FIREBALL_TYPE1, 0, -1, 1.0f, false, 0.0f},
  };
  ns_scene::scene_enum::index current = ns_scene::scene_enum::index::NONE;
  int id = 1;
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    // A battle is entered only when the scene changes. The first row always enters one because
    // current starts at NONE, and rows that follow in the same scene share the battle.
    if (r.scene != current) {
      enter_battle(r.scene);
      current = r.scene;
    }
    auto data = slot_skill(r.index);
    // The units of earlier rows may still be in the same battle, so each row takes a new id.
    test_unit* u = make_with_skill(r.side, id++, data, kind::SOLDIER);
    // The entry is changed through the pointer kept here after the unit is built. The used-up row,
    // with 2 of 2 uses gone, is refused because the unit reads this same entry.
    data->set_use_count_max(r.use_max);
    data->set_use_count(r.used);
    EXPECT_EQ(u->get_util_cooltime()->add_skill_waiting_cooltime(u, 0, r.wait), r.result);
    EXPECT_FLOAT_EQ(slot_wait(u), r.expected);
  }
}

TEST_F(util_skill_test, a_usable_skill_whose_state_change_fails_tries_again_after_one_second) {
  enter_battle();
  // Nobody to hit: the active slot finds no targets, so USE_SKILL is refused while the skill is usable.
  test_unit* hero = make_with_skill(team::MY_TEAM, 1, slot_skill(skill::FIREBALL_TYPE1));
  ASSERT_TRUE(hero->set_state_idle());
  // Being idle with a usable skill rules out other grounds for refusal, so the failure below comes
  // from the lack of targets.
  ASSERT_TRUE(hero->is_skill_use_enable(0));
  EXPECT_FALSE(hero->check_use_skill(0, true));
  // The failed try costs one second, not the full five, so the unit can try again soon after a
  // target appears.
  EXPECT_FLOAT_EQ(slot_wait(hero), 1.0f);
  // A manual request on a unit that uses its skills by itself is ignored and changes nothing.
  hero->remove_skill_cooltime(0);
  EXPECT_FALSE(hero->check_use_skill(0, false));
  // The wait of the failed try was removed just before, so an empty slot here shows that the
  // manual request added none.
  EXPECT_FALSE(hero->is_exist_cooltime(cool::SKILL_SLOT_0));
}

TEST_F(util_skill_test, a_slot_skill_that_found_nobody_waits_one_second_and_one_with_targets_fires) {
  enter_battle();
  test_unit* hero = make_with_skill(team::MY_TEAM, 1, slot_skill(skill::FIREBALL_TYPE1));
  // This calls the slot directly, without the state change of the test above, and ends in the same
  // one-second wait.
  EXPECT_FALSE(hero->use_skill(0));
  EXPECT_FLOAT_EQ(slot_wait(hero), 1.0f);
  EXPECT_EQ(ns_skill_obj::skill_obj_mgr::instance().request_count(), 0);
  // A search that finds nobody sends no request and does not count as a use, so a skill with
  // limited uses loses nothing.
  EXPECT_EQ(hero->data()->get_skill_data(0)->use_count(), 0);

  test_unit* monster = make_ready(team::ENEMY_TEAM, 6001, kind::MONSTER, 3.0f);
  hero->remove_skill_cooltime(0);
  // The slot's targets are refreshed before the use so that it picks up the monster, which was
  // made after the failed try.
  ASSERT_TRUE(hero->refresh_target_unit_skill(0));
  ASSERT_TRUE(hero->use_skill(0));
  const auto& request = ns_skill_obj::skill_obj_mgr::instance().last_request();
  // The request is checked before anything is read through it, because the manager may hold none.
  ASSERT_TRUE(request);
  EXPECT_EQ(request->from(), hero);
  ASSERT_EQ(request->target_list().size(), 1u);
  EXPECT_EQ(request->target_list()[0].get(), monster);
  EXPECT_EQ(request->skill_effect_data()->skill_index(), skill::FIREBALL_TYPE1);
  EXPECT_TRUE(request->skill_effect_data()->is_enable_knock_back());
  EXPECT_EQ(hero->data()->get_skill_data(0)->use_count(), 1);
  EXPECT_TRUE(hero->did_use_skill());
  // A use that fires leaves no wait on the slot at this point, unlike the failed try, which left
  // one second.
  EXPECT_FALSE(hero->is_exist_cooltime(cool::SKILL_SLOT_0));
}

// The units stand on one line so that distance decides the picks: hero at 0, soldier at 1,
// monsters at 5, 6.5 and 9. The raider shares the hero's spot but belongs to the third side.
TEST_F(util_skill_test, targets_are_searched_on_the_side_the_target_team_names_by_action_and_kind) {
  enter_battle();
  test_unit* hero = make_ready(team::MY_TEAM, 1, kind::HERO, 0.0f);
  test_unit* soldier = make_ready(team::MY_TEAM, 3001, kind::SOLDIER, 1.0f);
  test_unit* m1 = make_ready(team::ENEMY_TEAM, 6001, kind::MONSTER, 5.0f);
  test_unit* m2 = make_ready(team::ENEMY_TEAM, 6002, kind::MONSTER, 6.5f);
  test_unit* m3 = make_ready(team::ENEMY_TEAM, 6003, kind::MONSTER, 9.0f);
  test_unit* raider = make_ready(team::OTHER_TEAM, 2001, kind::HERO, 0.0f);
  (void)soldier;
  struct row {
    const char* name;
    test_unit* src;
    action act;
    target type;
    // The side is relative to the user: for the monster m1, ENEMY_TEAM means the player's side and
    // MY_TEAM its fellow monsters.
    team target_team;
    float radius;
    // No value means that no search takes place for this user or action; an empty list means that
    // the search ran and found no unit.
    std::optional<std::vector<test_unit*>> expected;
  };
  using list = std::vector<test_unit*>;
  // From the hero, m1 at 5 is the nearest and m2 the second. With a splash of 2 around m1, m2 is
  // 1.5 away and is hit as well, while m3 is 4 away and is left out.
  const row rows[] = {
      {"one", hero, action::ATTACK, target::ONE, team::ENEMY_TEAM, 0.0f, list{m1}},
      {"one with a splash of 2", hero, action::ATTACK, target::ONE, team::ENEMY_TEAM, 2.0f, list{m1, m2}},
      {"all", hero, action::ATTACK, target::ALL, team::ENEMY_TEAM, 0.0f, list{m1, m2, m3}},
      {"two", hero, action::ATTACK, target::TWO, team::ENEMY_TEAM, 0.0f, list{m1, m2}},
      {"all but the user", m1, action::BUFF, target::ALL_EXCEPT_ME, team::MY_TEAM, 0.0f, list{m2, m3}},
      {"an enemy attacks the player's side, soldiers aside", m1, action::ATTACK, target::ALL, team::ENEMY_TEAM, 0.0f, list{hero}},
      {"a heal never picks soldiers", hero, action::HEAL, target::ALL, team::MY_TEAM, 0.0f, list{hero}},
      {"heroes only", m1, action::BUFF, target::HERO, team::ENEMY_TEAM, 0.0f, list{hero}},
      {"team kinds reach no unit", hero, action::BUFF, target::TEAM_MY, team::MY_TEAM, 0.0f, list{}},
      {"myself", hero, action::BUFF, target::MYSELF, team::MY_TEAM, 0.0f, list{hero}},
      {"a summon has no targets", hero, action::SUMMON, target::ONE, team::ENEMY_TEAM, 0.0f, std::nullopt},
      {"the raid's third side searches nothing", raider, action::ATTACK, target::ONE, team::ENEMY_TEAM, 0.0f, std::nullopt},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    const std::optional<std::vector<ns_unit::unit*>> found = ns_unit::util_skill_target::instance().find_target(
        r.src->team(), r.src, skill::FIREBALL_TYPE1, r.act, r.type, r.target_team, true, r.radius);
    // Whether there is a result is compared first, so the rows expecting none can be skipped and
    // both sides hold a list when their contents are compared.
    ASSERT_EQ(found.has_value(), r.expected.has_value());
    if (!found) continue;
    // The order counts as well as the members. The expected list is rebuilt as base pointers,
    // since vectors of different pointer types cannot be compared.
    EXPECT_EQ(*found, std::vector<ns_unit::unit*>(r.expected->begin(), r.expected->end()));
  }
  // A unit that cannot be hit is no attack candidate.
  m2->hide(false);
  // The same search as the row named "all", which found three monsters; only the hidden m2 may
  // drop out, and the order of the others stays.
  const auto splash = ns_unit::util_skill_target::instance().find_target(
      team::MY_TEAM, hero, skill::FIREBALL_TYPE1, action::ATTACK, target::ALL, team::ENEMY_TEAM, true, 0.0f);
  ASSERT_TRUE(splash);
  EXPECT_EQ(*splash, (std::vector<ns_unit::unit*>{m1, m3}));
}

}  // namespace
