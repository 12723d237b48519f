// Ability actions and berserker mode on a unit: the uses by kind (with the converter tables empty
// none acts), the buff use's frame delays, and the berserker start and end on a stand-in unit
// (the form's ratios as stat buffs under the mode's cooldown id, the black colour, a hero's
// screen fade), also driven by the side's gauge, start check and countdown.
#include "src/model/battle/rules/ability/util_ability_use.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "src/model/battle/objects/cooltime/cooltime_enum.h"
#include "src/model/battle/objects/skill/skill_effect_data.h"
#include "src/model/battle/objects/team/team_abstract.h"
#include "src/model/battle/rules/ability/ability_stat_data.h"
#include "src/model/battle/rules/ability/util_ability_use_buff.h"
#include "src/model/battle/unit/monster/my_monster_list.h"
#include "src/model/battle/rules/buff/util_buff.h"
#include "src/model/battle/rules/stat/unit_stat.h"
#include "src/model/battle/unit/unit_model_rig.h"
#include "src/model/battle/unit/unit_revival_data.h"
#include "src/services/game/game_event_mgr.h"
#include "src/framework/core/game_random.h"
#include "src/model/battle/objects/berserker/berserker_cooltime_mgr.h"
#include "src/features/berserker/berserker_info_mgr.h"
#include "src/model/battle/objects/berserker/berserker_mode_mgr.h"
#include "src/features/berserker/local_data.h"
#include "tests/model/battle/unit/unit_fixture.h"

namespace {

using stat_index = ns_unit::stat_enum::index;
using form = ns_berserker::berserker_enum::index;
using mode_state = game_enum::berserker_state;

// Fixture for the tests below: it fills the berserker table with one known row, enters a battle,
// and records each fade and the mode states of its own side in vectors, so a test can check both
// what was raised and how often.
class util_ability_use_test : public unit_fixture {
 protected:
  void SetUp() override {
    unit_fixture::SetUp();
    // The player owns and wears DEFAULT: +50 % attack, +20 % attack speed, +10 % move speed, 2 s.
    ns_berserker::berserker_data row;
    row.index = form::DEFAULT;
    row.duration = 2.0f;
    row.charge_speed = 10000.0f;
    row.buff_attack = 0.5f;
    row.buff_attack_speed = 0.2f;
    row.buff_move_speed = 0.1f;
    // The row goes in under index 0, the index the gauge test later uses to read it back and put a
    // shorter form in its place.
    ns_berserker::local_data::instance().add_data(0, std::make_shared<ns_berserker::berserker_data>(row));
    ns_berserker::berserker_info_mgr_my::instance().add_item(form::DEFAULT);
    // Listening starts before the battle is entered, so a fade raised on entry would also land in
    // the list and upset the exact counts the tests check.
    game_event_mgr::instance().event_fade.add(this, &util_ability_use_test::onFade);
    enter_battle();
  }
  void TearDown() override {
    // The event belongs to a shared instance, while gtest destroys this object after each test.
    // Without the removal the next fade would call into a dead fixture.
    game_event_mgr::instance().event_fade.remove(this, &util_ability_use_test::onFade);
    unit_fixture::TearDown();
  }

  static ns_unit::util_ability_use& use() { return ns_unit::util_ability_use::instance(); }
  // Gives the colour the unit's model is drawn in. A unit without a rig or a loaded model yields
  // -1 in each channel, which equals neither BLACK nor WHITE, so an expected colour can't match by
  // accident. The unit itself must not be null.
  static engine::color color_of(ns_unit::unit* in_unit) {
    auto* rig = dynamic_cast<ns_unit::unit_model_rig*>(in_unit->model());
    return rig && rig->model() ? rig->model()->color() : engine::color{-1.0f, -1.0f, -1.0f, -1.0f};
  }

 public:
  struct fade {
    float from;
    float to;
    float duration;
    bool hide;
  };
  std::vector<fade> fades;
  // The event passes the duration before the two alpha ends, while the record keeps it third: a
  // call with 0.5, 0.0, 0.6, false is stored as from 0.0, to 0.6, duration 0.5. The colour is
  // checked here, so a fade in another colour fails whichever test raised it.
  void onFade(engine::color in_color, float in_duration, float in_from, float in_to, bool in_hide) {
    EXPECT_EQ(in_color, (engine::color{0.0f, 0.0f, 0.0f, 1.0f}));
    fades.push_back({in_from, in_to, in_duration, in_hide});
  }
  // The side's mode driving its stand-in, as the side's team does for its hero.
  ns_unit::unit* stand_in = nullptr;
  std::vector<mode_state> states;
  // Public because the gauge test takes its address through this class's name, which C++ doesn't
  // allow for a protected member from the derived class that TEST_F makes.
  void onState(team in_team, mode_state in_state) {
    if (in_team != team::MY_TEAM || !stand_in) return;
    states.push_back(in_state);
    // 999 seconds far outlast the 2 second row, so the unit's own cooldown can't run out first and
    // the mode ends on it only through the END state.
    if (in_state == mode_state::START) use().berserker_start(stand_in, stand_in, 1.0f, 999.0f, true);
    if (in_state == mode_state::END) use().berserker_end(stand_in, -1, false);
  }
};

const engine::color BLACK{0.0f, 0.0f, 0.0f, 1.0f};
const engine::color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

TEST_F(util_ability_use_test, berserker_start_lays_the_forms_ratios_under_the_cooldown_id_and_draws_the_unit_black) {
  test_unit* u = make_standing(team::MY_TEAM, 3001, kind::SOLDIER, 0.0f);
  test_unit* maker = make_standing(team::MY_TEAM, 3002, kind::SOLDIER, 0.0f);
  step({u, maker}, 2);
  // A zero duration and a null unit are both refused before anything is laid: no cooldown runs and
  // the buff id stays at -1, its value for none.
  EXPECT_FALSE(use().berserker_start(u, maker, 1.0f, 0.0f, true));
  EXPECT_FALSE(use().berserker_start(nullptr, maker, 1.0f, 2.0f, true));
  EXPECT_FALSE(u->is_berserker_cooltime_exist());
  EXPECT_EQ(u->berserker_buff_id(), -1);

  ASSERT_TRUE(use().berserker_start(u, maker, 1.0f, 2.0f, true));
  EXPECT_TRUE(u->is_berserker_cooltime_exist());
  const int id = u->berserker_buff_id();
  // Ids count from 0, so 0 is a valid entry and only -1 means that the unit carries no berserker
  // buffs.
  ASSERT_GE(id, 0);
  expect_berserker_buffs(u, id, 1.0f);
  EXPECT_EQ(color_of(u), BLACK);
  EXPECT_TRUE(fades.empty());  // only a hero dims the screen

  // A second start keeps the buffs and their id.
  ASSERT_TRUE(use().berserker_start(u, maker, 1.0f, 5.0f, true));
  EXPECT_EQ(u->berserker_buff_id(), id);
  // The ratio tells a kept buff from a stacked one: laid twice, the 0.5 of the row would read 1.0.
  EXPECT_FLOAT_EQ(u->stat()->get_infinity_stat(stat_index::ATTACK)->total_buff_ratio(), 0.5f);

  // Ending without the detail takes the colour back but leaves the buffs for the next start.
  ASSERT_TRUE(use().berserker_end(u, -1, false));
  EXPECT_FALSE(u->is_berserker_cooltime_exist());
  EXPECT_EQ(color_of(u), WHITE);
  expect_berserker_buffs(u, id, 1.0f);
  EXPECT_FALSE(use().berserker_end(u, -1, true));  // not on any more

  // This start meets the buffs left by the end above. The id is read again because the new
  // cooldown may have another one, and the ratio must still be 0.5, so the leftovers are not added
  // to.
  ASSERT_TRUE(use().berserker_start(u, maker, 1.0f, 2.0f, true));
  const int next = u->berserker_buff_id();
  EXPECT_FLOAT_EQ(u->stat()->get_infinity_stat(stat_index::ATTACK)->total_buff_ratio(), 0.5f);
  // With the detail flag set, the end also takes the buffs off and puts the id back to -1.
  ASSERT_TRUE(use().berserker_end(u, -1, true));
  expect_berserker_buffs(u, next, 0.0f);
  EXPECT_EQ(u->berserker_buff_id(), -1);
}

TEST_F(util_ability_use_test, a_failed_chance_drops_the_old_berserker_buffs_and_starts_nothing) {
  test_unit* u = make_standing(team::MY_TEAM, 3001, kind::SOLDIER, 0.0f);
  step({u}, 2);
  ASSERT_TRUE(use().berserker_start(u, nullptr, 1.0f, 2.0f, true));
  const int id = u->berserker_buff_id();
  // Ending without the detail leaves the buffs on the unit, which gives the failed start below
  // something old to drop.
  ASSERT_TRUE(use().berserker_end(u, -1, false));
  EXPECT_FALSE(use().berserker_start(u, nullptr, 0.0f, 2.0f, true));
  expect_berserker_buffs(u, id, 0.0f);
  EXPECT_EQ(u->berserker_buff_id(), -1);
  EXPECT_FALSE(u->is_berserker_cooltime_exist());
  EXPECT_EQ(color_of(u), WHITE);

  // A 30 % chance either starts the mode with its buffs or leaves the unit as it was.
  int started = 0;
  // Fixed seeds make the draws repeatable. At 30 % about 6 of 20 should start, and the checks
  // after the loop ask only that some do and some don't.
  for (int seed = 1; seed <= 20; ++seed) {
    game_random::instance().seed(static_cast<std::uint64_t>(seed));
    const bool on = use().berserker_start(u, nullptr, 0.3f, 2.0f, true);
    EXPECT_EQ(on, u->is_berserker_cooltime_exist());
    EXPECT_EQ(color_of(u), on ? BLACK : WHITE);
    if (on) {
      ++started;
      expect_berserker_buffs(u, u->berserker_buff_id(), 1.0f);
      // The buffs must go too, or the next seed would begin with leftovers and its result would no
      // longer depend on the draw alone.
      ASSERT_TRUE(use().berserker_end(u, -1, true));
    }
  }
  EXPECT_GT(started, 0);
  EXPECT_LT(started, 20);
}

TEST_F(util_ability_use_test, a_berserker_buff_gives_the_forms_buffs_and_ends_the_mode_when_its_cooldown_runs_out) {
  test_unit* u = make_standing(team::MY_TEAM, 3001, kind::SOLDIER, 0.0f);
  step({u}, 2);
  const ns_skill::skill_effect_data effect(ns_skill::skill_enum::index::NONE, 1.0f, 1.0f, 1.0f,
                                           ns_buff::buff_enum::index::BERSERKER, nullptr, nullptr, false, nullptr, 0.0f,
                                           true, -1.0f, ns_property::property_enum::index::NONE);
  ASSERT_TRUE(ns_unit::util_buff::instance().do_buff(u, nullptr, &effect));
  EXPECT_TRUE(u->is_berserker_cooltime_exist());
  EXPECT_EQ(color_of(u), BLACK);
  // The buff started the mode's cooldown itself; the mode's buffs go under that entry's id.
  const int id = u->berserker_buff_id();
  ASSERT_GE(id, 0);
  expect_berserker_buffs(u, id, 1.0f);
  EXPECT_FLOAT_EQ(u->stat()->get_infinity_stat(stat_index::ATTACK)->total_buff_ratio(), 0.5f);
  // A second buff while the mode carries its buffs adds none.
  ASSERT_TRUE(ns_unit::util_buff::instance().do_buff(u, nullptr, &effect));
  EXPECT_FLOAT_EQ(u->stat()->get_infinity_stat(stat_index::ATTACK)->total_buff_ratio(), 0.5f);
  // A step is 0.125 s, so eight would stop exactly on the one second and the ninth goes past it.
  step({u}, 9);  // 1.125 s
  EXPECT_FALSE(u->is_berserker_cooltime_exist());
  EXPECT_EQ(color_of(u), WHITE);
  // No end is called by the test: when the cooldown runs out, the buffs go with the mode, unlike
  // an end without the detail, which leaves them.
  expect_berserker_buffs(u, id, 0.0f);
  EXPECT_EQ(u->berserker_buff_id(), -1);
  EXPECT_FLOAT_EQ(u->stat()->get_infinity_stat(stat_index::ATTACK)->total_buff_ratio(), 0.0f);
}

TEST_F(util_ability_use_test, a_hero_without_a_form_to_change_into_dims_the_screen_in_and_out) {
  // A side without a hero list to make its hero again in another form.
  battle_mgr::instance().get_team(team::MY_TEAM)->add_unit_list(
      kind::HERO, ns_unit::unit_list_abstract::make<ns_unit::monster::my_monster_list>());
  test_unit* hero = make_standing(team::MY_TEAM, 1, kind::HERO, 0.0f);
  step({hero}, 2);
  ASSERT_TRUE(use().berserker_start(hero, hero, 1.0f, 999.0f, true));
  // The hero stays the same living unit, since it was not replaced by one in another form.
  EXPECT_FALSE(hero->is_dead());
  ASSERT_EQ(fades.size(), 1u);
  EXPECT_FLOAT_EQ(fades[0].from, 0.0f);
  EXPECT_FLOAT_EQ(fades[0].to, 0.6f);
  EXPECT_FLOAT_EQ(fades[0].duration, 0.5f);
  EXPECT_FALSE(fades[0].hide);
  EXPECT_NE(color_of(hero), BLACK);  // a hero is not drawn black
  expect_berserker_buffs(hero, hero->berserker_buff_id(), 1.0f);
  ASSERT_TRUE(use().berserker_end(hero, -1, true));
  ASSERT_EQ(fades.size(), 2u);
  // The fade out mirrors the fade in, from 0.6 back to 0.0, and this time asks for the hide at its
  // end.
  EXPECT_FLOAT_EQ(fades[1].from, 0.6f);
  EXPECT_FLOAT_EQ(fades[1].to, 0.0f);
  EXPECT_TRUE(fades[1].hide);
}

TEST_F(util_ability_use_test, the_sides_gauge_start_and_countdown_start_and_end_the_mode_on_its_stand_in) {
  test_unit* u = make_standing(team::MY_TEAM, 3001, kind::SOLDIER, 0.0f);
  step({u}, 2);
  stand_in = u;
  auto& mgr = ns_berserker::berserker_mode_mgr::instance();
  mgr.event_berserker_mode_state_refresh.add(this, &util_ability_use_test::onState);
  auto& side = ns_berserker::berserker_cooltime_mgr::get_instance(team::MY_TEAM);
  // One point below the 10000 that a start needs, to pin the limit itself.
  side.set_current_gauge(9999);
  EXPECT_FALSE(side.check_start());
  EXPECT_FALSE(u->is_berserker_cooltime_exist());
  side.set_current_gauge(10000);
  ASSERT_TRUE(side.check_start());
  // Starting spends the whole gauge, and the START state has reached the listener by the time the
  // check returns.
  EXPECT_EQ(side.current_gauge(), 0);
  EXPECT_EQ(states, (std::vector<mode_state>{mode_state::START}));
  EXPECT_TRUE(u->is_berserker_cooltime_exist());
  EXPECT_EQ(color_of(u), BLACK);
  const int id = u->berserker_buff_id();
  expect_berserker_buffs(u, id, 1.0f);
  // The cap of 40 steps is 5 s, well over the 16 or so that a 2 second form needs, so a countdown
  // that never ends fails the check below instead of hanging the test.
  for (int i = 0; i < 40 && side.is_berserker_ing(); ++i) step({u});
  EXPECT_FALSE(side.is_berserker_ing());
  EXPECT_EQ(states, (std::vector<mode_state>{mode_state::START, mode_state::END}));
  EXPECT_FALSE(u->is_berserker_cooltime_exist());
  EXPECT_EQ(color_of(u), WHITE);

  // A form of half a second could not count down: nothing starts and the gauge stays full.
  auto row =
      std::make_shared<ns_berserker::berserker_data>(*ns_berserker::local_data::instance().get_data_using_index(0));
  row->duration = 0.5f;
  // The changed row is a copy put in under the same index, so the side reads the half second at
  // its next start check.
  ns_berserker::local_data::instance().add_data(0, row);
  side.set_current_gauge(10000);
  EXPECT_FALSE(side.check_start());
  EXPECT_EQ(side.current_gauge(), 10000);
  EXPECT_EQ(states.size(), 2u);
  EXPECT_FALSE(u->is_berserker_cooltime_exist());
  mgr.event_berserker_mode_state_refresh.remove(this, &util_ability_use_test::onState);
}

TEST_F(util_ability_use_test, with_no_links_to_skills_buffs_or_sub_equipment_no_use_by_kind_acts) {
  test_unit* u = make_standing(team::MY_TEAM, 3001);
  test_unit* enemy = make_standing(team::ENEMY_TEAM, 4001);
  using ability = ns_ability::ability_enum::index;
  // Runs through each ability number below END, so a newly added kind is covered without a change
  // here; the printed number names the kind that acted.
  for (int i = 0; i < static_cast<int>(ability::END); ++i) {
    const ns_ability::ability_stat_data data(static_cast<ability>(i), 1.0f, 0.5f, 1.0f, 2.0f,
                                             ns_skill::skill_enum::target_type::ALL, stat_index::NONE);
    EXPECT_FALSE(use().use_ability(u, &data)) << i;
    EXPECT_FALSE(use().use_buff(u, &data)) << i;
    EXPECT_FALSE(use().use_buff(u, enemy, &data)) << i;
    EXPECT_FALSE(use().use_skill(u, &data, false, true)) << i;
    EXPECT_FALSE(use().use_skill_using_target(u, &data, enemy, false, true)) << i;
    EXPECT_FALSE(use().attack_equipment_sub(u, &data)) << i;
  }
  for (int c = 0; c < static_cast<int>(cool::END); ++c) {
    EXPECT_FALSE(use().use_ability_when_cooltime_end(u, static_cast<cool>(c))) << c;
  }
  EXPECT_FALSE(use().use_make());
  EXPECT_FALSE(use().invincible_after_revival(u));
  // A revival record that names a unit is refused just as a null one is.
  ns_unit::unit_revival_data none(u, 0.0f);
  EXPECT_FALSE(use().use_revival(&none));
  EXPECT_FALSE(use().use_revival(nullptr));
}

TEST_F(util_ability_use_test, a_buff_over_many_targets_goes_out_five_targets_a_frame_after_the_first) {
  std::vector<int> delays;
  for (int i = 0; i < 12; ++i) delays.push_back(ns_unit::util_ability_use_buff::get_delay_frame(i));
  // The delay is the position divided by five and rounded up: 0 gives 0, positions 1 to 5 give 1,
  // 6 to 10 give 2, and 11 gives 3.
  EXPECT_EQ(delays, (std::vector<int>{0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3}));

  // The delayed entry lays the buff on its target, unless the target has gone meanwhile.
  test_unit* u = make_standing(team::MY_TEAM, 3001);
  auto effect = std::make_shared<ns_skill::skill_effect_data>(
      ns_skill::skill_enum::index::NONE, 2.0f, 0.5f, 1.0f, ns_buff::buff_enum::index::ATK_ADD, nullptr, nullptr, false,
      nullptr, 0.0f, true, -1.0f, ns_property::property_enum::index::NONE);
  auto list = std::make_shared<std::vector<std::any>>();
  // An entry holds the target, a second unit that may be null, and the effect. std::any gives a
  // value back only as its exact stored type, so the test_unit pointer is wrapped as a ref to the
  // base unit first.
  list->emplace_back(engine::ref<ns_unit::unit>(u));
  list->emplace_back(engine::ref<ns_unit::unit>(nullptr));
  ns_unit::util_ability_use_buff::onUseBuff(list);
  EXPECT_FALSE(u->is_exist_cooltime(cool::BUFF_ATK_ADD));  // two items: nothing
  list->emplace_back(effect);
  ns_unit::util_ability_use_buff::onUseBuff(list);
  EXPECT_TRUE(u->is_exist_cooltime(cool::BUFF_ATK_ADD));
  EXPECT_FLOAT_EQ(u->stat()->get_infinity_stat(stat_index::ATTACK)->total_buff_ratio(), 0.5f);
  // The list still names the unit after this, and the frame that follows lets the destruction take
  // effect before the entry is used again.
  u->game_obj().destroy();
  frames(1);
  ns_unit::util_ability_use_buff::onUseBuff(list);  // the target is gone: nothing happens
}

}  // namespace
