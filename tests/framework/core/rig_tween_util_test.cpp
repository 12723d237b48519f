/*
 * Checks the rig helpers and the shake effect against a sample rig and the running frame loop. The
 * rig cases swap slot attachments, look up animations, assign the default shader and turn bone
 * positions into world positions, and each also feeds in null or unknown input. A shake is a tween
 * on the object plus one flag and one timer shared by all shakes, so the later cases follow how
 * these start, restart and stop together under pause and slow motion.
 */
#include <cmath>
#include <limits>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/rig/rig_animation.h"
#include "engine/rig/rig_graphic.h"
#include "engine/tween/tweener.h"
#include "src/framework/loader/shader_loader.h"
#include "src/model/battle/objects/battle_mgr.h"
#include "src/services/game/util_tween.h"
#include "src/framework/core/util_rig.h"
#include "src/framework/core/util_rig_skin.h"
#include "src/framework/core/util_rig_ui_skin.h"
#include "tests/framework/core/core_fixture.h"
#include "tests/support/expect_error.h"

namespace {

class rig_util_test : public core_fixture {
 protected:
  // The base fixture comes up first and goes down last, because the managers reset here are used
  // on top of it. Tweens, shake state and battle state are shared instances and would otherwise
  // carry over between tests.
  void SetUp() override {
    core_fixture::SetUp();
    engine::tweener::instance().reset();
    util_tween::instance().reset();
    battle_mgr::instance().reset_for_test();
  }
  void TearDown() override {
    battle_mgr::instance().reset_for_test();
    util_tween::instance().reset();
    engine::tweener::instance().reset();
    core_fixture::TearDown();
  }

  // The object is created without a parent, and the caller gets a pointer it does not own.
  engine::rig_animation* hero(const char* name = "hero") {
    auto* obj = engine::game_object::create(name);
    return obj->add_component<engine::rig_animation>("sample_hero");
  }
};

TEST_F(rig_util_test, set_attachment_swaps_empties_and_refuses) {
  engine::rig_skeleton* sk = hero()->skeleton();
  util_rig& u = util_rig::instance();
  EXPECT_TRUE(u.set_attachment(sk, "armor", "armor_1"));
  EXPECT_EQ(sk->attachment("armor"), "armor_1");
  // An empty attachment name is a valid request that clears the slot; an empty slot name, further
  // down, is an error.
  EXPECT_TRUE(u.set_attachment(sk, "armor", ""));
  EXPECT_EQ(sk->attachment("armor"), "");

  {
    tw_test::expect_error no_skeleton("util_rig: set_attachment error. skeleton null");
    tw_test::expect_error no_slot("util_rig: set_attachment error. slot_name empty");
    EXPECT_FALSE(u.set_attachment(nullptr, "armor", "armor_1"));
    EXPECT_FALSE(u.set_attachment(sk, "", "armor_1"));
  }
  // The skeleton has no such slot or attachment: not reported as done.
  EXPECT_FALSE(u.set_attachment(sk, "cape", "armor_1"));
  EXPECT_FALSE(u.set_attachment(sk, "armor", "armor_9"));
  // The slot was cleared above, and the refused swaps must not have put anything into it.
  EXPECT_EQ(sk->attachment("armor"), "");
}

TEST_F(rig_util_test, skin_changes_reach_world_and_ui_skeletons) {
  engine::rig_animation* ani = hero();
  EXPECT_TRUE(util_rig_skin::instance().change(ani, "armor", "armor_1"));
  EXPECT_EQ(ani->skeleton()->attachment("armor"), "armor_1");
  tw_test::expect_error no_ani("util_rig_skin: change error. ani null");
  tw_test::expect_error no_graphic("util_rig_ui_skin: change error. graphic null");
  EXPECT_FALSE(util_rig_skin::instance().change(nullptr, "armor", "armor_1"));
  EXPECT_FALSE(util_rig_skin::instance().change(nullptr, "", "armor_1"));
  // change also takes a skeleton directly; a null slot and a null attachment name are refused
  // there without a crash.
  EXPECT_FALSE(util_rig_skin::instance().change(ani->skeleton(), nullptr, nullptr));

  auto* ui = engine::game_object::create("widget")->add_component<engine::rig_graphic>("sample_hero");
  EXPECT_TRUE(util_rig_ui_skin::instance().change(ui, "weapon", ""));
  EXPECT_EQ(ui->skeleton()->attachment("weapon"), "");
  EXPECT_FALSE(util_rig_ui_skin::instance().change(nullptr, "weapon", ""));
  EXPECT_FALSE(util_rig_ui_skin::instance().change(ui, "", "sword"));
}

TEST_F(rig_util_test, has_ani_looks_in_the_state_data) {
  engine::rig_animation* ani = hero();
  EXPECT_TRUE(util_rig::instance().has_ani(ani->state(), "appear"));  // only the sample rig has it
  EXPECT_FALSE(util_rig::instance().has_ani(ani->state(), "fly"));
  EXPECT_FALSE(util_rig::instance().has_ani(ani->state(), ""));
  // A missing state answers false, as an unknown animation does, so callers need no check of their
  // own.
  EXPECT_FALSE(util_rig::instance().has_ani(nullptr, "idle"));
}

TEST_F(rig_util_test, default_shader_goes_on_the_renderer_own_material_once) {
  engine::rig_animation* ani = hero();
  auto shader = engine::shader::find("Spine/Skeleton");
  auto shared = std::make_shared<engine::material>("shared");
  // The shared material stands for one used by several models. The helper has to write to the
  // renderer's own material, or all of them would change shader.
  ani->get_component<engine::mesh_renderer>()->set_shared_material(shared);

  // The shader comes from a shader_loader component, so until one exists the call has nothing to
  // assign and answers false.
  EXPECT_FALSE(util_rig::instance().set_default_shader(&ani->game_obj()));  // no shader loader yet
  engine::game_object::create("shader_loader")
      ->add_component<ns_loader::shader_loader>()
      ->set_shader_skeleton_sprite(shader);
  EXPECT_TRUE(util_rig::instance().set_default_shader(&ani->game_obj()));
  EXPECT_EQ(ani->get_component<engine::mesh_renderer>()->material().shader(), shader);
  EXPECT_EQ(shared->shader(), nullptr);                                     // other models keep theirs
  EXPECT_FALSE(util_rig::instance().set_default_shader(&ani->game_obj()));  // already on it

  auto* plain = engine::game_object::create("plain");
  // A mesh renderer alone is not enough: an object without a rig is refused.
  plain->add_component<engine::mesh_renderer>();
  EXPECT_FALSE(util_rig::instance().set_default_shader(plain));
  EXPECT_FALSE(util_rig::instance().set_default_shader(nullptr));
}

// What the world model wrapper offers of itself to the bone helpers.
struct model_stub {
  engine::rig_animation* ani = nullptr;
  const engine::transform* animation_transform() const { return ani ? &ani->transform() : nullptr; }
  const engine::rig_skeleton* skeleton() const { return ani ? ani->skeleton() : nullptr; }
};

TEST_F(rig_util_test, bone_positions_follow_the_model_transform_and_flip) {
  engine::rig_animation* ani = hero();
  ani->transform().set_local_position({10.0f, 2.0f, 0.0f});
  // A negative x scale mirrors the rig, so the bone's 0.4 to the right becomes 0.4 to the left: 10
  // - 0.4 = 9.6, and 2 + 1 = 3 upward.
  ani->skeleton()->set_scale_x(-1.0f);
  model_stub model{ani};
  const engine::rig_bone* bullet = ani->skeleton()->find_bone("bullet1");  // (0.4, 1.0) in the rig
  const engine::rig_bone* hit = ani->skeleton()->find_bone("hit");

  engine::vec2 p = util_rig::instance().get_bone_pos(&model, bullet);
  EXPECT_FLOAT_EQ(p.x, 9.6f);
  EXPECT_FLOAT_EQ(p.y, 3.0f);
  EXPECT_EQ(p, ani->bone_world_position(*bullet));

  // Null bones are skipped, not filled with a zero position. The result is therefore shorter than
  // the input, and the index of hit drops from 2 to 1.
  std::vector<const engine::rig_bone*> bones{bullet, nullptr, hit};
  auto list = util_rig::instance().get_bone_pos_list(&model, &bones);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ((*list)[1], ani->bone_world_position(*hit));

  model_stub unbound;
  EXPECT_EQ(util_rig::instance().get_bone_pos(&unbound, bullet), engine::vec2{});
  EXPECT_EQ(util_rig::instance().get_bone_pos(&model, nullptr), engine::vec2{});
  // An unbound model and an empty bone list both give a null list, so callers must test the
  // pointer before reading.
  EXPECT_EQ(util_rig::instance().get_bone_pos_list(&unbound, &bones), nullptr);
  std::vector<const engine::rig_bone*> none;
  EXPECT_EQ(util_rig::instance().get_bone_pos_list(&model, &none), nullptr);
}

class tween_util_test : public rig_util_test {
 protected:
  util_tween& tw() { return util_tween::instance(); }
  // The object is made on first use, because it can only be created once SetUp has run, and every
  // later call in the test returns the same one.
  engine::game_object* target() {
    if (!obj_) obj_ = engine::game_object::create("camera_parent");
    return obj_;
  }
  engine::game_object* obj_ = nullptr;
};

TEST_F(tween_util_test, refused_shakes_start_nothing) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct row {
    float amount, time;
  };
  // Zero, negative and NaN inputs are all refused. NaN needs care, since each ordered comparison
  // with it is false and a plain "<= 0" test would let it through.
  for (const row r : {row{0.2f, 0.0f}, row{0.0f, 0.5f}, row{-1.0f, 0.5f}, row{0.2f, nan}, row{nan, 0.5f}}) {
    EXPECT_FALSE(tw().shake(target(), r.amount, r.time)) << r.amount << " " << r.time;
  }
  EXPECT_FALSE(tw().shake(nullptr, 0.2f, 0.5f));
  game_info_mgr::instance().set_use_effect(false);
  EXPECT_FALSE(tw().shake(target(), 0.2f, 0.5f));
  // Effects go back on here, so that sleep mode alone accounts for the next refusal.
  game_info_mgr::instance().set_use_effect(true);
  battle_mgr::instance().set_is_sleep_mode(true);  // effects off in sleep mode
  EXPECT_FALSE(tw().shake(target(), 0.2f, 0.5f));

  // A refused shake must leave none of its three traces: no flag, no tween and no timer.
  EXPECT_FALSE(tw().is_shake_ing());
  EXPECT_EQ(engine::tweener::instance().count(*target()), 0);
  EXPECT_FALSE(t().is_exist(ns_timer::timer_enum::type::SHAKE_ING));
}

TEST_F(tween_util_test, shake_moves_the_object_and_the_flag_falls_with_the_latest_timer) {
  ASSERT_TRUE(tw().shake(target(), 0.3f, 0.5f));
  EXPECT_TRUE(tw().is_shake_ing());
  frames(6);
  EXPECT_NE(target()->transform().local_position(), engine::vec3{});
  // The shake moves x and y only; a change in z would alter the object's depth.
  EXPECT_EQ(target()->transform().local_position().z, 0.0f);

  // The second shake begins 6 frames in. Its timer has to replace the first one, or the flag would
  // fall at frame 30 while the object is still moving.
  ASSERT_TRUE(tw().shake(target(), 0.3f, 0.5f));  // restarts the timer, from the rest position
  frames(24);                                     // 0.5 s after the first shake began
  EXPECT_TRUE(tw().is_shake_ing());
  // Now 34 frames have passed since the restart, more than the 30 that make up 0.5 s, so the flag
  // is down and the object is back at rest.
  frames(10);
  EXPECT_FALSE(tw().is_shake_ing());
  EXPECT_EQ(target()->transform().local_position(), engine::vec3{});
}

TEST_F(tween_util_test, pausing_stops_a_running_shake_and_slow_motion_stretches_it) {
  // A pause with nothing running changes nothing.
  game_info_mgr::instance().set_is_pause(true);
  EXPECT_FALSE(tw().is_shake_ing());
  game_info_mgr::instance().set_is_pause(false);

  ASSERT_TRUE(tw().shake(target(), 0.3f, 0.5f));
  frames(5);
  // Setting the pause has to end the shake at once: flag, timer and tween go, and the object
  // returns to its rest position instead of freezing off centre.
  game_info_mgr::instance().set_is_pause(true);
  EXPECT_FALSE(tw().is_shake_ing());
  EXPECT_FALSE(t().is_exist(ns_timer::timer_enum::type::SHAKE_ING));
  EXPECT_EQ(engine::tweener::instance().count(*target()), 0);
  EXPECT_EQ(target()->transform().local_position(), engine::vec3{});
  game_info_mgr::instance().set_is_pause(false);

  game_info_mgr::instance().set_is_slow(true);
  ASSERT_TRUE(tw().shake(target(), 0.3f, 0.5f));
  frames(60);  // a real second is 0.2 scaled seconds
  EXPECT_TRUE(tw().is_shake_ing());
  // In total 160 frames are about 2.67 real seconds, or 0.53 scaled seconds at a fifth of the
  // speed, just past the 0.5 s of the shake.
  frames(100);
  EXPECT_FALSE(tw().is_shake_ing());
}

TEST_F(tween_util_test, stopping_one_object_leaves_the_flag_and_others) {
  auto* other = engine::game_object::create("other");
  ASSERT_TRUE(tw().shake(target(), 0.3f, 1.0f));
  ASSERT_TRUE(tw().shake(other, 0.3f, 1.0f));
  // Stopping one object removes its tween only. The flag belongs to all shakes together, so it
  // stays up while the other object is still moving.
  EXPECT_TRUE(tw().stop_shake(target()));
  EXPECT_EQ(engine::tweener::instance().count(*target()), 0);
  EXPECT_EQ(engine::tweener::instance().count(*other), 1);
  EXPECT_TRUE(tw().is_shake_ing());
  EXPECT_FALSE(tw().stop_shake(nullptr));

  EXPECT_TRUE(tw().stop_shake());
  EXPECT_EQ(engine::tweener::instance().count(*other), 0);
  // The call without an object stops every shake, so a second one finds nothing running and
  // answers false.
  EXPECT_FALSE(tw().stop_shake());
}

}  // namespace
