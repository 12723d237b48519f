// The skill object manager: a use's request, hits spread over frames (the first at once, then
// five a frame, past missing targets), the user spared by its own attack, buffs that reach it,
// and the effect maker's numbers.
#include "src/model/battle/objects/skill_obj/skill_obj_mgr.h"

#include <gtest/gtest.h>

#include "src/model/battle/rules/ability/ability_container.h"
#include "tests/model/battle/objects/skill_obj/skill_obj_fixture.h"

namespace {

// Works through the shared fixture: make_monsters and hero() supply units, effect() the effect
// data, frames() steps time, and hp() and hurt_count() read the result. What a call does at once
// shows before the first frames(); what it spreads out shows after.
class skill_obj_mgr_test : public skill_obj_fixture {
 protected:
  struct request_counter {
    // The listener's signature must match event_make; the payload is ignored because just the
    // number of requests matters here.
    int count = 0;
    void on(std::shared_ptr<ns_skill_obj::skill_obj_data>) { ++count; }
  };
  test_unit* hero() { return make_ready(team::MY_TEAM, 1, kind::HERO); }
};

TEST_F(skill_obj_mgr_test, an_attack_on_seven_targets_hits_one_at_once_then_five_then_one) {
  test_unit* user = hero();
  const auto targets = make_monsters(7);
  auto data = std::make_shared<ns_skill_obj::skill_obj_data>(effect(skill::FIREBALL_TYPE1, user), user, targets,
                                                             ns_skill::skill_enum::target_type::ALL);
  ASSERT_TRUE(mgr().do_effect(data, true));
  // No frame has been stepped yet, so this hit came from inside do_effect itself.
  EXPECT_EQ(hurt_count(targets), 1);
  EXPECT_LT(hp(targets[0]), 100.0f);
  frames(1);
  // 1 + 5 = 6 of the seven are hurt, which leaves a single target for the next frame.
  EXPECT_EQ(hurt_count(targets), 6);
  frames(1);
  EXPECT_EQ(hurt_count(targets), 7);
}

TEST_F(skill_obj_mgr_test, a_missing_first_target_does_not_delay_the_next_five) {
  test_unit* user = hero();
  auto targets = make_monsters(8);
  targets[0]->game_obj().destroy();
  // Built while the list still holds the destroyed unit's pointer, so the use is given a dead
  // target and not a null entry.
  auto data = std::make_shared<ns_skill_obj::skill_obj_data>(effect(skill::FIREBALL_TYPE1, user), user, targets,
                                                             ns_skill::skill_enum::target_type::ALL);
  // Cleared in the local list so that hurt_count does not read the HP of a destroyed unit.
  targets[0] = nullptr;
  ASSERT_TRUE(mgr().do_effect(data, true));
  EXPECT_EQ(hurt_count(targets), 5);  // positions 1 to 5 at once
  frames(1);
  // Eight targets less the missing one: 5 at once, then the remaining 2 in one frame.
  EXPECT_EQ(hurt_count(targets), 7);
}

TEST_F(skill_obj_mgr_test, the_user_is_never_hit_by_its_own_attack_but_its_heal_reaches_it) {
  test_unit* user = hero();
  const auto monsters = make_monsters(1);
  // The user stands first in the list, in the place that would otherwise take the immediate hit.
  auto attack = std::make_shared<ns_skill_obj::skill_obj_data>(
      effect(skill::FIREBALL_TYPE1, user), user, std::vector<ns_unit::unit*>{user, monsters[0]},
      ns_skill::skill_enum::target_type::ALL);
  ASSERT_TRUE(mgr().do_effect(attack, true));
  // Two frames leave time for the monster's hit, whichever frame it lands in after the skipped
  // user.
  frames(2);
  EXPECT_FLOAT_EQ(hp(user), 100.0f);
  EXPECT_LT(hp(monsters[0]), 100.0f);
  // Asking for the single hit directly is refused too, so the exclusion does not depend on the
  // loop over the targets.
  EXPECT_FALSE(mgr().do_effect_each(attack, user, true));

  // The heal needs room below the maximum to be visible: 100 - 40 = 60, then 60 + 0.25 * 100 = 85.
  const lib_infinity_number::infinity_number blow(40);
  ASSERT_TRUE(user->sub_hp(&blow));
  ASSERT_FLOAT_EQ(hp(user), 60.0f);
  auto heal = std::make_shared<ns_skill_obj::skill_obj_data>(effect(skill::HEAL_PRING, user, 0.25f), user,
                                                           std::vector<ns_unit::unit*>{user},
                                                           ns_skill::skill_enum::target_type::ALL);
  ASSERT_TRUE(mgr().do_effect(heal, true));
  EXPECT_FLOAT_EQ(hp(user), 85.0f);  // a quarter of the maximum
}

TEST_F(skill_obj_mgr_test, refusals_change_nothing_and_an_empty_use_raises_nothing) {
  test_unit* user = hero();
  request_counter requests;
  mgr().event_make.add(&requests, &request_counter::on);
  // An empty target list is refused although the effect is valid; the next call has a target but
  // no effect. Both must fail before the event is raised, hence the count of 0.
  EXPECT_FALSE(mgr().make_skill(user, {}, false, effect(skill::FIREBALL_TYPE1, user),
                                ns_skill::skill_enum::target_type::ALL));
  EXPECT_FALSE(mgr().make_skill(user, {user}, false, nullptr, ns_skill::skill_enum::target_type::ALL));
  EXPECT_EQ(requests.count, 0);
  EXPECT_TRUE(mgr().make_skill(user, make_monsters(1), false, effect(skill::FIREBALL_TYPE1, user),
                               ns_skill::skill_enum::target_type::ALL));
  EXPECT_EQ(requests.count, 1);
  // The counter was added by address and lives on this test's stack, so it has to come off the
  // event before the test returns.
  mgr().event_make.remove(&requests, &request_counter::on);

  EXPECT_FALSE(mgr().do_effect(nullptr, true));
  auto no_row = std::make_shared<ns_skill::skill_effect_data>();
  // The effect exists but its skill index is END, for which no row is found. Both do_effect and
  // do_effect_each must answer false here and leave the user alone.
  no_row->set_skill_index(skill::END);
  auto data = std::make_shared<ns_skill_obj::skill_obj_data>(no_row, user, std::vector<ns_unit::unit*>{user},
                                                             ns_skill::skill_enum::target_type::ALL);
  EXPECT_FALSE(mgr().do_effect(data, true));
  EXPECT_FALSE(mgr().do_effect_each(data, user, true));
  EXPECT_FALSE(mgr().dispatch_skill_obj_complete(nullptr));
}

TEST_F(skill_obj_mgr_test, the_effect_makers_numbers) {
  const ns_skill_obj::util_make_skill_effect_data maker;
  test_unit* user = hero();
  ns_ability::ability_container container;
  // Ratio 70 from a unit with abilities is held at 50; without them it stands.
  const auto with = maker.make_skill_effect_data(row(skill::FIREBALL_TYPE1).get(), &container, 70.0f, 1.0f, 1.0f,
                                                 ns_property::property_enum::index::NONE, nullptr, 0.0f, 0.0f, true,
                                                 team::MY_TEAM, user);
  ASSERT_TRUE(with);
  EXPECT_FLOAT_EQ(with->ratio(), 50.0f);
  EXPECT_TRUE(with->is_enable_dodge());
  EXPECT_FALSE(with->damage());
  // Differs from the call above in the container argument alone, so 70 against 50 comes from the
  // abilities and nothing else.
  const auto without = maker.make_skill_effect_data(row(skill::FIREBALL_TYPE1).get(), nullptr, 70.0f, 1.0f, 1.0f,
                                                    ns_property::property_enum::index::NONE, nullptr, 0.0f, 0.0f,
                                                    true, team::MY_TEAM, user);
  EXPECT_FLOAT_EQ(without->ratio(), 70.0f);
  // Without a skill row there is nothing to build from, and the result is empty.
  EXPECT_FALSE(maker.make_skill_effect_data(nullptr, nullptr, 1.0f, 1.0f, 1.0f,
                                            ns_property::property_enum::index::NONE, nullptr, 0.0f, 0.0f, true,
                                            team::MY_TEAM, user));

  // An attack skill of ratio 25 adds 24, held at 20 for a user with abilities; other skills 0.
  ns_unit::unit* monster = make_monsters(1, 6101)[0];
  // 25 - 1 = 24; with no user there are no abilities, so the limit of 20 does not apply.
  EXPECT_FLOAT_EQ(maker.get_damage_add_ratio(nullptr, monster, skill::FIREBALL_TYPE1, 25.0f), 24.0f);
  // A precondition of the next check: without ability data the limit would not apply and the
  // result would be 24.
  ASSERT_TRUE(user->ability_data());
  EXPECT_FLOAT_EQ(maker.get_damage_add_ratio(user, monster, skill::FIREBALL_TYPE1, 25.0f), 20.0f);
  // 3 - 1 = 2 stays under the limit and passes unchanged; the heal below gets 0 from the same
  // ratio.
  EXPECT_FLOAT_EQ(maker.get_damage_add_ratio(user, monster, skill::FIREBALL_TYPE1, 3.0f), 2.0f);
  EXPECT_FLOAT_EQ(maker.get_damage_add_ratio(user, monster, skill::HEAL_PRING, 3.0f), 0.0f);
}

}  // namespace
