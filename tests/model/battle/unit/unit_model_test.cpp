// The unit's model: the rig wrapper's bones, animation choices and the translation of rig events
// and completions (a looping animation completes once), the flat-sprite model, the model
// object's knock-back and scale tweens around its resting place, and the unit's model facade
// (animation requests, hit flash, speed rule, material colour).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/rig/rig_animation.h"
#include "src/model/battle/unit/unit_model_obj.h"
#include "src/model/battle/unit/unit_model_rig.h"
#include "src/model/battle/unit/unit_model_sprite.h"
#include "tests/model/battle/unit/template_fixture.h"
#include "tests/support/expect_error.h"

namespace {

using rig = ns_unit::unit_model_rig;
using move_state = ns_unit::unit_model_obj::MOVE_STATE;

// What a model raised, in order.
struct model_recorder {
  // One list for all events keeps their relative order, which the tests compare as a whole; an
  // extra or repeated event fails them just as a lacking one does.
  std::vector<std::string> seen;
  // Kept outside the list of names, so a test can clear the names between animations and still
  // compare these values over the whole run.
  std::vector<bool> criticals;
  std::vector<int> skill_values;
  std::size_t bullet_count = 0;

  void attack(const ns_unit::unit_model_abstract::pos_list& in_list, bool in_is_critical) {
    seen.push_back("attack");
    criticals.push_back(in_is_critical);
    // A model without bullet bones passes no list at all, hence the check before the size is read.
    bullet_count = in_list ? in_list->size() : 0;
  }
  void attack_end() { seen.push_back("attack_end"); }
  void skill(int in_value) {
    seen.push_back("skill");
    skill_values.push_back(in_value);
  }
  void skill_end() { seen.push_back("skill_end"); }
  void dead_end() { seen.push_back("dead_end"); }
  void hurt_end() { seen.push_back("hurt_end"); }
  void appear_end() { seen.push_back("appear_end"); }
  // The prefix separates completions reported by animation name from those that have an event of
  // their own, such as the end of an attack.
  void ani_end(const std::string& in_name) { seen.push_back("end:" + in_name); }

  void listen(ns_unit::unit_model_abstract& in_model) {
    in_model.event_attack.add(this, &model_recorder::attack);
    in_model.event_attack_ani_end.add(this, &model_recorder::attack_end);
    in_model.event_skill.add(this, &model_recorder::skill);
    in_model.event_skill_ani_end.add(this, &model_recorder::skill_end);
    in_model.event_dead_ani_end.add(this, &model_recorder::dead_end);
    in_model.event_hurt_ani_end.add(this, &model_recorder::hurt_end);
    in_model.event_appear_ani_end.add(this, &model_recorder::appear_end);
    in_model.event_ani_end.add(this, &model_recorder::ani_end);
  }
};

class unit_model_test : public template_fixture {
 protected:
  // Gives null when the unit has a model of another type. The next helper dereferences the result,
  // so it is meant for units built on a rig.
  static rig* rig_of(ns_unit::unit* in_unit) { return dynamic_cast<rig*>(in_unit->model()); }
  static engine::rig_state* state_of(ns_unit::unit* in_unit) { return rig_of(in_unit)->animation()->state(); }
  // Engine frames only: the rigs and tweens advance, no unit state steps.
  void play(float in_seconds) { frames(static_cast<int>(in_seconds / DT + 0.5f), DT); }
};

TEST_F(unit_model_test, the_rig_wrapper_keeps_the_bullet_bones_in_order_and_skips_missing_numbers) {
  enter_battle();
  // The sample hero's rig has bullet1, bullet3 and bullet6, and skill_bullet1 and 2.
  test_unit* hero = make_from_template(team::MY_TEAM, 1, kind::HERO, "sample_hero", 2.0f);
  ASSERT_NE(rig_of(hero), nullptr);
  const auto bullets = hero->get_bullet_pos_list();
  ASSERT_TRUE(bullets);
  // Three numbered bones give two positions. The gap at 2 does not end the search, but bullet6 is
  // not picked up, so the list holds bullet1 and bullet3 in that order. An index into the list is
  // therefore not the number of the bone.
  ASSERT_EQ(bullets->size(), 2u);
  // Bones sit on the body bone (0, 0.9) of the model at the unit's x.
  EXPECT_NEAR((*bullets)[0].x, 2.4f, 1e-5f);
  EXPECT_NEAR((*bullets)[0].y, 1.1f, 1e-5f);
  EXPECT_NEAR((*bullets)[1].x, 2.5f, 1e-5f);
  EXPECT_EQ(hero->get_skill_bullet_pos_list()->size(), 2u);
  EXPECT_NEAR(hero->get_hit_pos().y, 1.0f, 1e-5f);
  EXPECT_NEAR(hero->get_skill_hit_pos().y, 1.2f, 1e-5f);
  // The monster rig has no skill bones: none and (0, 0).
  test_unit* monster = make_from_template(team::ENEMY_TEAM, 6001, kind::MONSTER, "sample_monster", 5.0f);
  // A rig without such bones gives no list rather than an empty one, so the result has to be
  // tested before use. The hit position has no such sign: it reads (0, 0) although the unit stands
  // at x 5.
  EXPECT_FALSE(monster->get_skill_bullet_pos_list());
  EXPECT_EQ(monster->get_skill_hit_pos().x, 0.0f);
  EXPECT_EQ(monster->get_skill_hit_pos().y, 0.0f);
}

TEST_F(unit_model_test, rig_events_become_the_attack_and_skill_frames_and_only_attack2_is_critical) {
  enter_battle();
  test_unit* hero = make_from_template(team::MY_TEAM, 1, kind::HERO, "sample_hero");
  model_recorder rec;
  rec.listen(*hero->model());
  struct row {
    const char* ani;
    std::vector<std::string> expected;
  };
  // The rig's animation names differ from the event names in places: "damage" ends as hurt_end and
  // "death" as dead_end. Attack and skill raise two events in one pass, first the frame at which
  // the blow or cast happens, then the end.
  const row rows[] = {
      {"attack", {"attack", "attack_end"}},
      {"attack2", {"attack", "attack_end"}},
      {"skill", {"skill", "skill_end"}},
      {"damage", {"hurt_end"}},
      {"appear", {"appear_end"}},
      {"death", {"dead_end"}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.ani);
    // Only the names are cleared for each row; the critical flags and skill values build up over
    // the loop and are compared after it.
    rec.seen.clear();
    ASSERT_TRUE(hero->ani_using_name(r.ani, false, true, false));
    play(1.5f);
    EXPECT_EQ(rec.seen, r.expected);
  }
  // The two attack rows ran in table order, so false belongs to "attack" and true to "attack2".
  EXPECT_EQ(rec.criticals, (std::vector<bool>{false, true}));
  EXPECT_EQ(rec.bullet_count, 2u);
  // The value that the skill animation's rig event passes on to the listener.
  EXPECT_EQ(rec.skill_values, std::vector<int>{1});
}

TEST_F(unit_model_test, a_looping_animation_completes_once_and_then_reads_as_no_longer_current) {
  enter_battle();
  // A soldier plays at speed 1 (a hero's model runs at 2).
  test_unit* hero = make_from_template(team::MY_TEAM, 3001, kind::SOLDIER, "sample_hero");
  model_recorder rec;
  rec.listen(*hero->model());
  ASSERT_TRUE(hero->ani_idle(true, false));
  EXPECT_TRUE(hero->is_normal_ani_ing());
  // At speed 1 the first pass of 1.2 s is still running after one second, so the name is still
  // set.
  play(1.0f);
  EXPECT_EQ(hero->model()->current_ani_name(), "idle");
  play(0.5f);  // past the 1.2 s first pass
  // After 1.5 s the first pass is over and the name is empty, although the track keeps looping.
  // The name and is_normal_ani_ing therefore answer for the first pass, not for what is on the
  // screen.
  EXPECT_EQ(hero->model()->current_ani_name(), "");
  EXPECT_FALSE(hero->is_normal_ani_ing());
  play(3.0f);  // the loop goes on without another completion
  EXPECT_EQ(rec.seen, std::vector<std::string>{"end:idle"});
  // About 4.5 s have been played in all. The track's own time shows that the animation is still
  // running, which the empty name cannot.
  EXPECT_GT(state_of(hero)->current(0)->track_time(), 4.0);

  // Walking, running and the skill loop report their first pass by name.
  for (const char* name : {"move", "run", "skill_loop"}) {
    rec.seen.clear();
    ASSERT_TRUE(hero->ani_using_name(name, true, true, false));
    play(1.0f);
    EXPECT_EQ(rec.seen, std::vector<std::string>{std::string("end:") + name});
  }
}

TEST_F(unit_model_test, other_completions_follow_their_own_rules) {
  enter_battle();
  // The rig has to be registered before the unit that names it is created. Its transitional
  // animations last 0.25 s, so each play call below covers exactly one of them and hardly touches
  // the one that follows.
  engine::resources::add_text("rig/test_unit_defense", R"({"animations": {"idle": {"length": 1.0},
    "defense_ready": {"length": 0.25}, "defense": {"length": 1.0}, "drop": {"length": 0.25},
    "boom_ready": {"length": 0.25}}})");
  test_unit* u = make_ready(team::MY_TEAM, 1, kind::SOLDIER, 0.0f, "test_unit_defense");
  model_recorder rec;
  rec.listen(*u->model());
  // The ready stance turns into the looping defence without an event of its own.
  ASSERT_TRUE(u->ani_using_name(rig::ANI_DEFENSE_READY, false, false, false));
  play(0.25f);
  EXPECT_TRUE(rec.seen.empty());
  // The follow-up starts when the ready stance completes, without another request from the unit,
  // and from then on the defence is the current animation.
  EXPECT_EQ(u->model()->current_ani_name(), rig::ANI_DEFENSE);
  EXPECT_TRUE(state_of(u)->current(0)->loop());
  // A finished drop puts an alive unit back to idle, without blending.
  ASSERT_TRUE(u->ani_using_name(rig::ANI_DROP, false, true, false));
  play(0.25f);
  EXPECT_EQ(rec.seen.back(), "end:drop");
  EXPECT_EQ(u->model()->current_ani_name(), rig::ANI_IDLE);
  // A mix of 0 makes the change to idle instant, with no blend from the last pose of the drop.
  EXPECT_EQ(state_of(u)->current(0)->mix_duration(), 0.0f);
  ASSERT_TRUE(u->ani_using_name(rig::ANI_BOOM_READY, false, true, false));
  play(0.25f);
  EXPECT_EQ(rec.seen.back(), "end:boom_ready");
  // Unlike the drop, this animation has no successor: its end is reported by name and the current
  // name is cleared.
  EXPECT_EQ(u->model()->current_ani_name(), "");
  // An empty name is refused, so no completion is raised for an animation that has none.
  EXPECT_FALSE(u->model()->dispatch_ani_end(""));
}

TEST_F(unit_model_test, the_named_animations_choose_their_loop_and_mix) {
  enter_battle();
  test_unit* hero = make_from_template(team::MY_TEAM, 1, kind::HERO, "sample_hero");
  rig* model = rig_of(hero);
  // Fetched anew on each use, because starting an animation puts another entry on the track and a
  // stored pointer would refer to the previous one.
  auto current = [&] { return state_of(hero)->current(0); };
  ASSERT_TRUE(model->ani_attack());
  EXPECT_FLOAT_EQ(current()->mix_duration(), 0.1f);
  EXPECT_FALSE(current()->loop());
  // A repeated attack restarts sharply, whereas a repeated walk blends into itself for 0.1 s.
  ASSERT_TRUE(model->ani_attack());  // the same attack again: no mix
  EXPECT_FLOAT_EQ(current()->mix_duration(), 0.0f);
  ASSERT_TRUE(model->ani_walk());
  ASSERT_TRUE(model->ani_walk());  // walking again keeps its mix
  EXPECT_FLOAT_EQ(current()->mix_duration(), 0.1f);
  EXPECT_TRUE(current()->loop());
  ASSERT_TRUE(model->ani_appear());
  EXPECT_FLOAT_EQ(current()->mix_duration(), 0.0f);
  // False switches the blending off for this request; the loop is not affected by it.
  ASSERT_TRUE(model->ani_idle(false));
  EXPECT_FLOAT_EQ(current()->mix_duration(), 0.0f);
  EXPECT_TRUE(current()->loop());
  EXPECT_FALSE(model->ani_start("", true, true, false));
  EXPECT_FALSE(model->ani_start("no_such_animation", true, true, false));
  // Having a constant for its name does not make an animation playable: the rig of this hero
  // refuses this one, just like an unknown name.
  EXPECT_FALSE(model->ani_start(rig::ANI_DEFENSE, true, true, false));

  // Speed: clamped to 5, a negative one refused.
  EXPECT_TRUE(model->set_speed(7.0f));
  // The request for 7 is accepted with true and cut to 5, whereas -1 is refused and leaves the 5
  // in place.
  EXPECT_FLOAT_EQ(state_of(hero)->time_scale(), 5.0f);
  EXPECT_FALSE(model->set_speed(-1.0f));
  EXPECT_FLOAT_EQ(state_of(hero)->time_scale(), 5.0f);
  // Stop freezes and forgets the animation; resume restores the speed.
  EXPECT_TRUE(model->stop());
  EXPECT_EQ(model->current_ani_name(), "");
  EXPECT_FLOAT_EQ(state_of(hero)->time_scale(), 0.0f);
  EXPECT_TRUE(model->resume());
  // The value set before the stop comes back, not the default speed, so the wrapper remembers it
  // while the rig's time scale is 0.
  EXPECT_FLOAT_EQ(state_of(hero)->time_scale(), 5.0f);
  // Flip, colour and alpha reach the skeleton.
  EXPECT_TRUE(model->set_flip(true));
  // Turning mirrors the skeleton through a negative x scale.
  EXPECT_FLOAT_EQ(model->animation()->skeleton()->scale_x(), -1.0f);
  EXPECT_TRUE(model->set_color({0.5f, 0.5f, 0.5f, 1.0f}));
  // Set after the colour on purpose: the alpha becomes 0.25 while the red of 0.5 stays, so the
  // call replaces one channel only.
  EXPECT_TRUE(model->set_alpha(0.25f));
  EXPECT_FLOAT_EQ(model->animation()->skeleton()->get_color().r, 0.5f);
  EXPECT_FLOAT_EQ(model->animation()->skeleton()->get_color().a, 0.25f);
  model->set_sorting_order(7);
  EXPECT_EQ(hero->model_obj()->game_obj().get_component<engine::mesh_renderer>()->sorting_order(), 7);
}

TEST_F(unit_model_test, the_flat_sprite_model_only_turns) {
  enter_battle();
  auto* obj = engine::game_object::create("sprite_unit");
  auto* model_obj = engine::game_object::create("model", obj);
  auto* renderer = model_obj->add_component<engine::sprite_renderer>();
  auto* u = obj->add_component<test_unit>();
  // The model object is attached before the sprite model is made, because that is where the model
  // finds its renderer. The bare unit below shows what happens without it.
  u->set_model_obj(model_obj->add_component<ns_unit::unit_model_obj>());
  auto sprite = ns_unit::unit_model_abstract::make<ns_unit::unit_model_sprite>(u);
  EXPECT_EQ(sprite->renderer(), renderer);
  EXPECT_TRUE(sprite->set_flip(true));
  EXPECT_TRUE(renderer->flip_x());
  // The refusals are plain return values, so code that drives a unit can make the same requests of
  // either kind of model.
  EXPECT_FALSE(sprite->ani_idle(true));
  EXPECT_FALSE(sprite->ani_start("idle", true, true, false));
  EXPECT_FALSE(sprite->set_speed(1.0f));
  EXPECT_FALSE(sprite->set_color({1.0f, 0.0f, 0.0f, 1.0f}));
  EXPECT_FALSE(sprite->get_bullet_pos_list());
  EXPECT_FALSE(sprite->has_ani("idle"));
  EXPECT_EQ(sprite->current_ani_name(), "");

  // Without a model object both models report it and bind nothing.
  auto* bare = engine::game_object::create("bare")->add_component<test_unit>();
  {
    // Covers both models made in this block. Each still exists after the report and answers its
    // calls with false or null instead of reaching for an object that was not bound.
    tw_test::expect_error e("model game object is null : bare");
    auto flat = ns_unit::unit_model_abstract::make<ns_unit::unit_model_sprite>(bare);
    EXPECT_FALSE(flat->set_flip(true));
    auto skeletal = ns_unit::unit_model_abstract::make<rig>(bare);
    EXPECT_FALSE(skeletal->ani_idle(true));
    EXPECT_EQ(skeletal->animation(), nullptr);
  }
}

TEST_F(unit_model_test, a_normal_knock_back_jolts_the_model_and_returns_it_to_rest) {
  enter_battle();
  test_unit* u = make_from_template(team::MY_TEAM, 1, kind::SOLDIER, "sample_hero", 3.0f);
  ns_unit::unit_model_obj* m = u->model_obj();
  const engine::vec3 rest = m->pos_default();
  // A duration of 0 is refused, and the call below can still start, so no state was left behind.
  EXPECT_FALSE(m->knock_back_normal(2.0f, 0.0f));
  // The target is a world position, taken here from the model's present one, so this is a jolt of
  // 0.03 to the left.
  ASSERT_TRUE(m->knock_back_normal(m->game_obj().transform().position().x - 0.03f, 0.1f));
  EXPECT_EQ(m->move_state(), move_state::KNOCK_BACK_NORMAL);
  // Any knock-back running refuses another normal one.
  EXPECT_FALSE(m->knock_back_normal(0.0f, 0.1f));
  frames(1, 0.05f);
  // Halfway through the 0.1 s the model is left of its resting place but not beyond the jolt; the
  // small margin allows for rounding.
  EXPECT_LT(m->moved_pos().x, 0.0f);
  EXPECT_GE(m->moved_pos().x, -0.03f - 1e-5f);
  // Another 0.2 s is enough for the way back to finish as well.
  frames(4, 0.05f);
  EXPECT_EQ(m->move_state(), move_state::NONE);
  EXPECT_FLOAT_EQ(m->position().x, rest.x);
  EXPECT_FLOAT_EQ(u->x(), 3.0f);  // the unit itself never moved
}

TEST_F(unit_model_test, a_skill_knock_back_cuts_a_normal_one_and_the_unit_follows_the_model) {
  enter_battle();
  test_unit* u = make_from_template(team::MY_TEAM, 1, kind::SOLDIER, "sample_hero", 3.0f);
  u->set_y(-2.0f);
  ns_unit::unit_model_obj* m = u->model_obj();
  const float rest_x = m->pos_default().x;
  ASSERT_TRUE(m->knock_back_normal(2.0f, 0.1f));
  frames(1, 0.02f);
  // A normal knock-back is interrupted even while it runs. The model is first put back at rest, so
  // the distance the normal one had covered does not add to this push.
  ASSERT_TRUE(m->knock_back_skill(2.5f, 0.2f, false));  // from the resting place
  EXPECT_EQ(m->move_state(), move_state::KNOCK_BACK_SKILL);
  EXPECT_FLOAT_EQ(m->position().x, rest_x);
  // A running skill knock-back refuses a second one unless the last argument forces it.
  EXPECT_FALSE(m->knock_back_skill(2.0f, 0.2f, false));
  frames(2, 0.05f);
  // A forced one starts again from the resting place.
  ASSERT_TRUE(m->knock_back_skill(2.5f, 0.2f, true));
  EXPECT_FLOAT_EQ(m->position().x, rest_x);
  frames(5, 0.05f);
  // Finished: the unit stands where the model was pushed to, the model back at rest.
  EXPECT_EQ(m->move_state(), move_state::NONE);
  // The model stands at the unit's x plus its resting offset. For the model's target of 2.5 the
  // unit therefore has to move to 2.5 minus that offset; leaving the offset in would shift the
  // unit by it on each knock-back.
  EXPECT_NEAR(u->x(), 2.5f - rest_x, 1e-4f);
  // The push is horizontal only: the unit keeps its height and depth.
  EXPECT_FLOAT_EQ(u->y(), -2.0f);
  EXPECT_FLOAT_EQ(u->z(), -2.0f);
  EXPECT_FLOAT_EQ(m->position().x, rest_x);
}

TEST_F(unit_model_test, the_resting_place_follows_the_facing_and_scale_tweens_leave_it_alone) {
  enter_battle();
  // The sample soldier's model rests at x 0, and at 0.05 when flipped.
  test_unit* u = make_from_template(team::MY_TEAM, 1, kind::SOLDIER, "sample_hero");
  ns_unit::unit_model_obj* m = u->model_obj();
  EXPECT_FLOAT_EQ(m->pos_default_x(), 0.0f);
  EXPECT_FLOAT_EQ(m->pos_default_x_flip(), 0.05f);
  ASSERT_TRUE(u->set_dir(ns_unit::unit_enum::dir::LEFT, true));
  EXPECT_FLOAT_EQ(m->position().x, 0.05f);
  // Returns to the resting place of the current facing, not to the unflipped one, so a unit that
  // looks left keeps its 0.05.
  ASSERT_TRUE(m->reset_pos());
  EXPECT_FLOAT_EQ(m->position().x, 0.05f);  // now part of the resting place
  EXPECT_FALSE(m->tween_scale({1.0f, 0.5f, 1.0f}, 0.0f));
  // The refused zero-length tween left nothing running.
  EXPECT_FALSE(m->is_tween_ing());
  ASSERT_TRUE(u->model_tween_scale({1.0f, 0.5f, 1.0f}, 0.2f));
  EXPECT_TRUE(m->is_tween_ing());
  frames(2, 0.05f);
  // This position is measured from the resting place, so 0 means that shrinking the model has not
  // shifted it.
  EXPECT_EQ(m->moved_pos().x, 0.0f);
  EXPECT_EQ(m->moved_pos().y, 0.0f);
  // At 0.1 s of 0.2 s the height has to be strictly between the start of 1 and the goal of 0.5.
  EXPECT_LT(m->scale().y, 1.0f);
  EXPECT_GT(m->scale().y, 0.5f);
  frames(3, 0.05f);
  EXPECT_FLOAT_EQ(m->scale().y, 0.5f);
  // A reset stops everything and puts the model back at rest at scale 1.
  ASSERT_TRUE(m->knock_back_normal(4.0f, 0.5f));
  ASSERT_TRUE(m->reset());
  EXPECT_EQ(m->move_state(), move_state::NONE);
  EXPECT_FALSE(m->is_tween_ing());
  EXPECT_FLOAT_EQ(m->scale().y, 1.0f);
  // The reset does not undo the facing: the unit still looks left, and rest is at 0.05.
  EXPECT_FLOAT_EQ(m->position().x, 0.05f);
}

TEST_F(unit_model_test, the_hit_flash_lasts_seven_hundredths_of_a_second) {
  enter_battle();
  test_unit* u = make_from_template(team::MY_TEAM, 1, kind::SOLDIER, "sample_hero");
  ASSERT_TRUE(u->set_state_idle_cooltime());
  engine::rig_skeleton* skeleton = rig_of(u)->animation()->skeleton();
  ASSERT_TRUE(u->set_twinkle());
  // The flash takes the green out of the skeleton's colour, so 0 reads as lit and 1 as over.
  EXPECT_EQ(skeleton->get_color().g, 0.0f);
  EXPECT_FLOAT_EQ(u->get_remain_cooltime(cool::TWINKLE), 0.07f);
  // A second hit during the flash is refused and does not lengthen it.
  EXPECT_FALSE(u->set_twinkle());  // already on
  u->update_brain(0.06f, true);
  EXPECT_EQ(skeleton->get_color().g, 0.0f);
  // The two steps add up to 0.08 s and pass the limit of 0.07 s; after the first, at 0.06 s, the
  // flash was still on. Once it has ended it can be set again.
  u->update_brain(0.02f, true);
  EXPECT_EQ(skeleton->get_color().g, 1.0f);
  EXPECT_TRUE(u->set_twinkle());
}

TEST_F(unit_model_test, the_animation_speed_follows_the_attack_speed_buffs_and_a_hero_keeps_two) {
  enter_battle();
  struct row {
    const char* name;
    kind unit_kind;
    std::vector<float> ratios;
    float speed;
  };
  // The expected speeds fit 1 plus twice the sum of the ratios, held between 0.1 and 3: 0.25 gives
  // 1.5, a sum of 1.5 would give 4 and is cut to 3, and -0.6 would give -0.2 and is raised to 0.1.
  // The hero has the same buff as the second row and still runs at 2.
  const row rows[] = {
      {"no buff", kind::SOLDIER, {}, 1.0f},
      {"+25 %", kind::SOLDIER, {0.25f}, 1.5f},
      {"+150 % caps at 3", kind::SOLDIER, {1.0f, 0.5f}, 3.0f},
      {"-60 % floors at 0.1", kind::SOLDIER, {-0.6f}, 0.1f},
      {"a hero", kind::HERO, {0.25f}, 2.0f},
  };
  int id = 1;
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    test_unit* u = make_from_template(team::MY_TEAM, id++, r.unit_kind, "sample_hero");
    int buff_id = 0;
    for (float ratio : r.ratios) {
      // Each buff gets an id of its own, so the two in the third row are separate buffs.
      ASSERT_TRUE(u->stat()->buff_attack_speed(ratio, buff_id++, ns_unit::stat_enum::buff_type::DEFAULT, team::MY_TEAM, 1));
    }
    // Called after the buffs are in, so the speed is worked out from the finished stat.
    ASSERT_TRUE(u->refresh_model_speed());
    EXPECT_FLOAT_EQ(state_of(u)->time_scale(), r.speed);
  }
}

TEST_F(unit_model_test, animation_requests_refuse_a_dead_unit_but_its_death) {
  enter_battle();
  // A rig without walk: walking plays idle.
  engine::resources::add_text("rig/test_unit_no_walk", R"({"animations": {"idle": {"length": 1.0}}})");
  test_unit* u = make_ready(team::MY_TEAM, 1, kind::SOLDIER, 0.0f, "test_unit_no_walk");
  // The request still succeeds when the fallback is played, so true does not mean that a walk is
  // shown.
  ASSERT_TRUE(u->ani_walk());
  EXPECT_EQ(u->model()->current_ani_name(), "idle");
  test_unit* hero = make_from_template(team::MY_TEAM, 2, kind::HERO, "sample_hero");
  ASSERT_TRUE(hero->ani_attack_start(true));
  // True asks for the critical attack, which is the animation "attack2".
  EXPECT_EQ(hero->model()->current_ani_name(), "attack2");
  EXPECT_TRUE(hero->is_attack_ani_ing());
  EXPECT_TRUE(hero->is_ani_ing());
  ASSERT_TRUE(hero->dead(true, false, false, ns_unit::unit_enum::dead_reason::NORMAL));
  EXPECT_FALSE(hero->ani_walk());
  EXPECT_FALSE(hero->ani_attack_start(false));
  EXPECT_FALSE(hero->ani_hurt());
  EXPECT_FALSE(hero->ani_idle(false, true));
  // The first flag makes the difference: with true the request goes through for a dead unit, with
  // false it was refused just above, and the second flag is the same in both calls.
  EXPECT_TRUE(hero->ani_idle(true, true));
  EXPECT_TRUE(hero->ani_dead());
  // The tutorial flag is set even when the animation is refused.
  EXPECT_FALSE(hero->ani_attack_start_tuto());
  EXPECT_TRUE(hero->is_tuto_ing());
}

TEST_F(unit_model_test, the_material_colour_reads_white_without_a_renderer) {
  enter_battle();
  test_unit* u = make_from_template(team::MY_TEAM, 1, kind::SOLDIER, "sample_hero");
  ASSERT_NE(u->material(), nullptr);
  u->set_color({0.2f, 0.4f, 0.6f, 1.0f});
  EXPECT_FLOAT_EQ(u->color().g, 0.4f);
  EXPECT_FALSE(u->set_shader(nullptr));
  EXPECT_TRUE(u->set_shader(engine::shader::find("unit_gray")));
  EXPECT_EQ(u->material()->shader()->name(), "unit_gray");
  // From here on the unit has no model, and its material goes with it.
  ASSERT_TRUE(u->dispose_model_obj());
  EXPECT_EQ(u->material(), nullptr);
  // White replaces the 0.4 set earlier, so the colour was read from the material and not
  // remembered by the unit.
  EXPECT_FLOAT_EQ(u->color().g, 1.0f);
  // The same shader was accepted before; now there is no material to put it on.
  EXPECT_FALSE(u->set_shader(engine::shader::find("unit_gray")));
}

}  // namespace
