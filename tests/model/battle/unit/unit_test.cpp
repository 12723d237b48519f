// The battle actor's life: first making and reuse from the pool, the anchors of its template,
// its subscriptions (once, however often it is reused), the reset before each use, and
// disposal.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "src/model/battle/objects/cooltime/cooltime.h"
#include "src/model/battle/rules/stat/unit_stat.h"
#include "src/model/battle/unit/unit_model_rig.h"
#include "src/framework/core/infinity_number.h"
#include "tests/model/battle/unit/unit_fixture.h"
#include "tests/support/expect_error.h"

namespace {

using number = lib_infinity_number::infinity_number;

// A kind that counts what its cooldown set tells it.
class counting_unit : public test_unit {
 public:
  // Public so that a test can set it back to zero before the part it wants to count.
  int cooltime_ends = 0;
  // The count goes up before the base handler runs, and the base is still called, so the unit
  // reacts to its cooldowns as usual while being counted.
  void onCooltimeEnd(ns_cooltime::cooltime_enum::type in_type, int in_id, const obj_list& in_info) override {
    ++cooltime_ends;
    unit::onCooltimeEnd(in_type, in_id, in_info);
  }
};

class unit_test : public unit_fixture {
 protected:
  // Index 0, level 3 and awakening level 1 are the same for every record made here, so records
  // differ only by kind, id, team and life time. The 3 is the level the first test reads back.
  static std::shared_ptr<ns_unit::unit_make_data> make_data(kind in_kind, int in_id, team in_team = team::MY_TEAM,
                                                            float in_live_duration = 0.0f) {
    return std::make_shared<ns_unit::unit_make_data>(in_kind, in_id, 0, 3, 1, in_team,
                                                     ns_unit::unit_enum::make_type::NORMAL, -1, in_live_duration);
  }
  // A unit without hit points gives -1, so a comparison fails with a readable number instead of
  // the helper following a null pointer.
  static float hp_of(const ns_unit::unit* in_unit) {
    return in_unit->hp() ? static_cast<float>(in_unit->hp()->real_value().to_double()) : -1.0f;
  }
  // How many handlers of this unit each event it subscribes to holds.
  static std::vector<int> subscriptions(ns_unit::unit* in_unit) {
    // The model, the brain's cooldown set and the model object are all used unchecked, so this may
    // be called only on a unit whose init() succeeded and that has not been disposed.
    ns_unit::unit_model_abstract* m = in_unit->model();
    const auto set = in_unit->brain()->cooltime();
    // Eight counts from the model, three from the cooldown set and one from the model object make
    // twelve. The test below compares against a vector of twelve ones, so a new subscription has
    // to be added in both places.
    return {m->event_attack.count(),           m->event_attack_ani_end.count(),     m->event_skill.count(),
            m->event_skill_ani_end.count(),    m->event_dead_ani_end.count(),       m->event_hurt_ani_end.count(),
            m->event_appear_ani_end.count(),   m->event_ani_end.count(),            set->event_cooltime_end.count(),
            set->event_cooltime_1sec_passed.count(), set->event_cooltime_passed.count(),
            in_unit->model_obj()->event_pos_reset.count()};
  }
};

TEST_F(unit_test, the_first_making_builds_the_unit_once_and_a_reuse_keeps_what_it_built) {
  test_unit* u = make_unit_object("unit", kind::SOLDIER);
  // Two refusals come before the first making: no record at all, and a reuse of a unit that was
  // never made. The brain is still null afterwards, so neither leaves a half-built unit behind.
  EXPECT_FALSE(u->init(nullptr, false));
  EXPECT_FALSE(u->init(make_data(kind::SOLDIER, 3001), true));  // nothing to reuse yet
  EXPECT_EQ(u->brain(), nullptr);
  ASSERT_TRUE(u->init(make_data(kind::SOLDIER, 3001), false));
  EXPECT_TRUE(u->did_init());
  EXPECT_EQ(u->current_state_type(), state::NONE);
  EXPECT_EQ(u->lv(), 3);
  // These addresses are kept to compare after the reuse: equal pointers prove that the parts were
  // reused and not built again.
  ns_unit::brain_abstract* brain = u->brain();
  ns_unit::unit_model_abstract* model = u->model();
  ns_unit::ui_scene* ui = u->ui();
  ASSERT_NE(u->unit_attack(), nullptr);
  ASSERT_NE(u->equipment_sub_list(), nullptr);
  ASSERT_NE(u->get_util_cooltime(), nullptr);
  EXPECT_TRUE(dynamic_cast<ns_unit::unit_model_rig*>(model));

  // A second first making changes nothing.
  EXPECT_FALSE(u->init(make_data(kind::SOLDIER, 3002), false));
  EXPECT_EQ(u->id(), 3001);
  // Reuse from the pool: the new record's base fields on the same brain, model and UI.
  ASSERT_TRUE(u->init(make_data(kind::SOLDIER, 3005), true));
  EXPECT_EQ(u->id(), 3005);
  EXPECT_EQ(u->brain(), brain);
  EXPECT_EQ(u->model(), model);
  EXPECT_EQ(u->ui(), ui);
}

TEST_F(unit_test, anchors_come_from_the_template_markers_and_default_to_zero) {
  test_unit* u = make_unit_object("unit", kind::SOLDIER);
  auto marker = [u](const char* in_name, float in_x, float in_y) {
    // The markers are child objects placed relative to the unit and have to exist before init(),
    // which turns them into anchors.
    engine::game_object::create(in_name, &u->game_obj())->transform().set_local_position({in_x, in_y, 0.0f});
  };
  marker("damage_pos", 0.1f, 0.9f);
  marker("damage_pos_flip", -0.1f, 0.9f);
  // This marker is given no flipped partner, which sets up the fallback checked further down.
  marker("damage_string_pos", 0.0f, 2.0f);
  ASSERT_TRUE(u->init(make_data(kind::SOLDIER, 3001), false));
  EXPECT_FLOAT_EQ(u->damage_pos().x, 0.1f);
  EXPECT_FLOAT_EQ(u->damage_string_pos().y, 2.0f);
  EXPECT_FLOAT_EQ(u->damage_string_pos().x, 0.0f);
  // The facing is looked up at each call, so the same getter now gives the flipped marker's -0.1
  // without another init().
  u->data()->set_is_flip(true);
  EXPECT_FLOAT_EQ(u->damage_pos().x, -0.1f);
  // A missing flipped marker falls back to zero, not to the plain marker's 2.0.
  EXPECT_FLOAT_EQ(u->damage_string_pos().y, 0.0f);  // no flipped marker
  int markers_left = 0;
  // Once read, the markers must be gone from the template. Children that are destroyed but still
  // listed are skipped through alive(), and the search for "pos" matches all three names used
  // above.
  for (engine::transform* child : u->transform().children()) {
    const std::string& name = child->game_obj().name();
    if (child->game_obj().alive() && name.find("pos") != std::string::npos) ++markers_left;
  }
  EXPECT_EQ(markers_left, 0);
}

TEST_F(unit_test, a_pooled_unit_reused_again_and_again_hears_each_event_once) {
  counting_unit* u = make_unit_object<counting_unit>("unit", kind::SOLDIER);
  ASSERT_TRUE(u->init(make_data(kind::SOLDIER, 3001), false));
  const std::vector<int> once(12, 1);
  EXPECT_EQ(subscriptions(u), once);
  // Subscribing again is refused while the handlers are in place; this is what keeps the counts at
  // one.
  EXPECT_FALSE(u->add_event());

  game_info_mgr::instance().battle_start();
  // Three rounds of reset, death and reuse. If each reuse subscribed again without letting go, the
  // counts would grow to 2, 3 and 4, and the id in the message tells which round failed.
  for (int id = 3002; id < 3005; ++id) {
    ASSERT_TRUE(u->reset(true, ns_unit::unit_enum::make_type::NORMAL));
    u->dead(true, true, false, ns_unit::unit_enum::dead_reason::NORMAL);
    // Back from the pool as a new unit of the same kind and row, shown as its list does.
    ASSERT_TRUE(u->init(make_data(kind::SOLDIER, id), true));
    u->show(false);
    EXPECT_EQ(subscriptions(u), once) << id;
  }
  ASSERT_TRUE(u->reset(true, ns_unit::unit_enum::make_type::NORMAL));
  ASSERT_TRUE(u->set_state_idle_cooltime());
  // The rounds above may have ended cooldowns of their own, so the count starts from zero here.
  u->cooltime_ends = 0;
  // At 0.07 s this cooldown is shorter than one step, so the single step below ends it. A result
  // of 0 or more means it was accepted. A doubled handler would then count 2.
  ASSERT_GE(u->add_cooltime(cool::TWINKLE, 0.07f, false, true, false, false, true), 0);
  step({u});
  EXPECT_EQ(u->cooltime_ends, 1);
  // The hurt animation's end reaches the unit once: one return to its basic state.
  ASSERT_TRUE(u->reset_basic_state(state::IDLE_COOLTIME, false, false));
  ASSERT_TRUE(u->set_state_hurt(false));
  step({u}, 3);
  EXPECT_EQ(u->current_state_type(), state::IDLE_COOLTIME);
}

TEST_F(unit_test, a_hero_keeps_its_hit_points_through_a_reset_while_a_soldier_starts_afresh) {
  test_unit* hero = make_ready(team::MY_TEAM, 1, kind::HERO);
  test_unit* soldier = make_ready(team::MY_TEAM, 3001);
  // The 50 is there to show that a hero's reset leaves mp alone as well.
  ASSERT_TRUE(hero->brain()->reset_mp(50));
  const number blow(30.0f);
  for (test_unit* u : {hero, soldier}) {
    // The blow takes both units from 100 to 70 before the same reset. The hero must stay at 70
    // while the soldier is back at 100, so the kind alone decides.
    ASSERT_TRUE(u->sub_hp(&blow));
    ASSERT_TRUE(u->reset(true, ns_unit::unit_enum::make_type::NORMAL));
  }
  EXPECT_FLOAT_EQ(hp_of(hero), 70.0f);
  EXPECT_EQ(hero->mp(), 50);
  EXPECT_FLOAT_EQ(hp_of(soldier), 100.0f);
}

TEST_F(unit_test, a_reset_readies_the_unit_for_battle) {
  // The final 2.5 is the life time in seconds, which the reset turns into the LIVE cooldown.
  test_unit* u = make_ready(team::ENEMY_TEAM, 7001, kind::MONSTER, 0.0f, FULL_RIG, 0, 2.5f);
  EXPECT_TRUE(u->did_reset());
  EXPECT_TRUE(u->is_hurt_enable());
  // This monster faces left without being flipped, while the soldier in the turning test is
  // flipped when it faces left. The flip flag therefore cannot be read as a direction by itself.
  EXPECT_EQ(u->target_dir(), ns_unit::unit_enum::dir::LEFT);
  EXPECT_FALSE(u->data()->is_flip());
  EXPECT_FALSE(u->get_hp_gauge()->game_obj().active_self());
  EXPECT_FLOAT_EQ(u->get_remain_cooltime(cool::ATTACK), 1.0f);
  EXPECT_FLOAT_EQ(u->get_remain_cooltime(cool::LIVE), 2.5f);
  EXPECT_EQ(u->model()->current_ani_name(), "idle");
  EXPECT_EQ(u->print_stat_count, 0);

  // Its life ends when the LIVE cooldown does: a direct death.
  game_info_mgr::instance().battle_start();
  ASSERT_TRUE(u->set_state_idle_cooltime());
  // Nineteen steps stay short of the 2.5 s and the twentieth reaches it, which makes a step about
  // 0.125 s.
  step({u}, 19);
  EXPECT_EQ(u->current_state_type(), state::IDLE_COOLTIME);
  step({u});
  // The state is DEAD after that very step, with no DEAD_ANI in between.
  EXPECT_EQ(u->current_state_type(), state::DEAD);

  // Made without a life time, this unit gets no LIVE cooldown at all, rather than one of zero
  // length that would end at once.
  test_unit* forever = make_ready(team::MY_TEAM, 3001);
  EXPECT_FALSE(forever->is_exist_cooltime(cool::LIVE));
}

TEST_F(unit_test, a_transform_reset_keeps_cooldowns_and_takes_the_previous_hit_points) {
  test_unit* u = make_ready(team::MY_TEAM, 3001, kind::SOLDIER, 0.0f, FULL_RIG, 0, 2.5f);
  // LIVE is taken away first, so finding it after the transform could only mean that the reset had
  // started a new one.
  ASSERT_TRUE(u->remove_cooltime(cool::LIVE));
  ASSERT_GE(u->add_cooltime(cool::BUFF_DEF_ADD, 4.0f, true, true, false, false, true), 0);
  const number blow(40.0f);
  ASSERT_TRUE(u->sub_hp(&blow));
  // The earlier reset has already counted, so the comparison is with this value and not with zero.
  const int resets_before = u->reset_stat_count;
  ASSERT_TRUE(u->reset(true, ns_unit::unit_enum::make_type::TRANSFORM));
  EXPECT_TRUE(u->is_exist_cooltime(cool::BUFF_DEF_ADD));
  EXPECT_FALSE(u->is_exist_cooltime(cool::LIVE));  // no new timed life
  EXPECT_EQ(u->reset_stat_count, resets_before);   // the stats were not rebuilt
  // The blow had brought the unit from 100 down to 60, so a transform does not carry over the hit
  // points as they stood just before it.
  EXPECT_FLOAT_EQ(hp_of(u), 100.0f);              // the previous HP
  EXPECT_EQ(u->print_stat_count, 1);
}

TEST_F(unit_test, a_refused_stat_reset_stops_the_reset_before_it_is_done) {
  test_unit* u = make_unit_object("unit", kind::SOLDIER);
  ASSERT_TRUE(u->init(make_data(kind::SOLDIER, 3001), false));
  // Makes the stat step of the reset fail. What comes after it must then not happen: no ATTACK
  // cooldown, no readiness to be hurt, and did_reset() stays false.
  u->is_reset_stat_ok = false;
  EXPECT_FALSE(u->reset(true, ns_unit::unit_enum::make_type::NORMAL));
  EXPECT_FALSE(u->did_reset());
  EXPECT_FALSE(u->is_exist_cooltime(cool::ATTACK));
  EXPECT_FALSE(u->is_hurt_enable());
  // Without the detail the stats are not asked for.
  EXPECT_TRUE(u->reset(false, ns_unit::unit_enum::make_type::NORMAL));
  // The call returned true, yet the unit does not count as reset. Code that needs a unit ready for
  // battle has to ask did_reset() and not rely on the return value.
  EXPECT_FALSE(u->did_reset());
}

TEST_F(unit_test, a_unit_that_can_walk_turns_visibly_and_one_that_cannot_turns_only_in_its_record) {
  test_unit* walker = make_ready(team::MY_TEAM, 3001);
  // A unit of MY_TEAM faces right after its reset, and asking for the direction it already has
  // returns false.
  ASSERT_FALSE(walker->set_dir(ns_unit::unit_enum::dir::RIGHT, false));  // already
  ASSERT_TRUE(walker->set_dir(ns_unit::unit_enum::dir::LEFT, false));
  EXPECT_TRUE(walker->data()->is_flip());
  test_unit* post = make_unit_object("post", kind::SOLDIER);
  // Speed zero is what makes this unit one that cannot walk; it is set before init() and reset()
  // so that both see it.
  post->move_speed = 0.0f;
  ASSERT_TRUE(post->init(make_data(kind::SOLDIER, 3002), false));
  ASSERT_TRUE(post->reset(true, ns_unit::unit_enum::make_type::NORMAL));
  // The turn is accepted and target_dir() changes, but the picture is not flipped.
  ASSERT_TRUE(post->set_dir(ns_unit::unit_enum::dir::LEFT, false));
  EXPECT_EQ(post->target_dir(), ns_unit::unit_enum::dir::LEFT);
  EXPECT_FALSE(post->data()->is_flip());
  // Turning back first is needed because a second LEFT would be refused as no change. With true as
  // the last argument the flip is forced even on a unit that cannot walk.
  ASSERT_TRUE(post->set_dir(ns_unit::unit_enum::dir::RIGHT, false));
  ASSERT_TRUE(post->set_dir(ns_unit::unit_enum::dir::LEFT, true));
  EXPECT_TRUE(post->data()->is_flip());
}

TEST_F(unit_test, disposal_releases_everything_once_and_unsubscribes) {
  test_unit* u = make_ready(team::MY_TEAM, 3001);
  // Holding a share keeps the cooldown set alive after the unit drops its own, so its handler
  // count can still be read once the brain is gone.
  const std::shared_ptr<ns_cooltime::cooltime> set = u->brain()->cooltime();
  ns_unit::unit_model_obj* model_obj = u->model_obj();
  u->dispose();
  EXPECT_EQ(set->event_cooltime_end.count(), 0);
  EXPECT_EQ(u->brain(), nullptr);
  EXPECT_EQ(u->model(), nullptr);
  EXPECT_EQ(u->ui(), nullptr);
  EXPECT_EQ(u->model_obj(), nullptr);
  // Disposal also destroys the model's game object and does not merely forget the pointer.
  EXPECT_FALSE(model_obj->game_obj().alive());
  // A second call must find nothing to release. The unit still answers afterwards: it counts as
  // dead, refuses a new state and has the id -1.
  u->dispose();
  EXPECT_TRUE(u->is_dead());
  EXPECT_FALSE(u->set_state_idle());
  EXPECT_EQ(u->id(), -1);
  u->game_obj().destroy();  // the destroy hook's dispose finds nothing either
  frames(1);
}

TEST_F(unit_test, a_monster_without_a_health_bar_is_reported_and_still_made) {
  // The object is put together by hand with a model and a unit component but without a
  // set_hp_gauge() call, which is the one gap this test needs.
  auto* obj = engine::game_object::create("monster");
  auto* model = engine::game_object::create("model", obj);
  model->add_component<engine::mesh_renderer>();
  model->add_component<engine::rig_animation>(FULL_RIG);
  auto* u = obj->add_component<test_unit>();
  u->set_model_obj(model->add_component<ns_unit::unit_model_obj>());
  // It has to exist before init() runs, since the report is made during that call.
  tw_test::expect_error e("hp_gauge null. unit : BOSS_SLIME_BIG");
  // The missing bar is reported but does not stop the making: init() still returns true.
  EXPECT_TRUE(u->init(make_data(kind::MONSTER, 7001, team::ENEMY_TEAM), false));
}

}  // namespace
