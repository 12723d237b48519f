/*
 * Covers the wrappers that drive a rig animation, model_rig for world models and model_rig_ui for
 * screen graphics, and then the components built on top of them. A wrapper is bound with init,
 * told to play, and passes the rig's events and completions on to its listeners while frames run.
 * The world wrapper listens to its own current entry only, the screen wrapper to every track.
 * Unbound wrappers and wrappers whose model has died must answer neutral values instead of
 * failing. The components bind in their first frames, unless a screen calls init itself
 * beforehand.
 */
#include "src/framework/rig_model/model_rig.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/services/app/app_fixture.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sorting_layers.h"
#include "engine/rig/rig_animation.h"
#include "engine/rig/rig_graphic.h"
#include "src/framework/rig_model/model_rig_mono.h"
#include "src/framework/rig_model/model_rig_setting.h"
#include "src/framework/rig_model/model_rig_ui.h"
#include "src/framework/rig_model/model_rig_ui_mono.h"
#include "src/framework/loader/shader_loader.h"
#include "src/framework/core/util_rig.h"
#include "tests/support/expect_error.h"

namespace {

using ns_model::model_rig;
using ns_model::model_rig_ui;

// What a feature hears from a wrapper.
struct heard {
  std::vector<std::pair<std::string, int>> events;
  std::vector<std::string> completes;
  void onEvent(const std::string& in_name, int in_value) { events.emplace_back(in_name, in_value); }
  void onComplete(const std::string& in_name) { completes.push_back(in_name); }
  template <class Model>
  void listen(Model& m) {
    m.event_event.add(this, &heard::onEvent);
    m.event_complete.add(this, &heard::onComplete);
  }
};

class model_rig_test : public app_fixture {
 protected:
  // The default model name has no file behind it, so the engine's default rig is used, whose
  // animation lengths and events the tests rely on.
  engine::rig_animation* make_rig(const char* model = "unit_without_file") {
    return engine::game_object::create("model")->add_component<engine::rig_animation>(model);
  }
  engine::rig_graphic* make_graphic(const char* model = "unit_without_file") {
    return engine::game_object::create("widget")->add_component<engine::rig_graphic>(model);
  }
};

TEST_F(model_rig_test, init_needs_every_piece_of_a_world_model) {
  model_rig m;
  {
    // The error is expected only inside this block, so the same message appearing later would not
    // be covered by it.
    tw_test::expect_error no_object("ns_model.model_rig: init. game obj null");
    EXPECT_FALSE(m.init(nullptr));
  }
  auto* plain = engine::game_object::create("plain");
  // A renderer alone is not enough: init must still refuse the object because it has no rig
  // animation.
  plain->add_component<engine::mesh_renderer>();
  {
    tw_test::expect_error no_rig("ns_model.model_rig: init. animation null");
    EXPECT_FALSE(m.init(plain));
  }
  // The failed init calls left the wrapper unbound, so play refuses.
  EXPECT_FALSE(m.play("idle", true, false, false));

  engine::rig_animation* rig = make_rig();
  ASSERT_TRUE(m.init(&rig->game_obj()));
  EXPECT_EQ(m.animation(), rig);
  EXPECT_EQ(m.skeleton(), rig->skeleton());
  EXPECT_EQ(m.animation_transform(), &rig->transform());
  EXPECT_TRUE(m.play("idle", true, false, false));

  // The bone helpers read a wrapper's transform and skeleton.
  rig->transform().set_local_position({4.0f, 0.0f, 0.0f});
  ASSERT_TRUE(m.set_flip(true));
  const engine::rig_bone* bullet = m.find_bone("bullet1");
  ASSERT_NE(bullet, nullptr);
  EXPECT_EQ(util_rig::instance().get_bone_pos(&m, bullet), rig->bone_world_position(*bullet));
  // The flip negates the bone's x before the object's position is added: 4.0 - 0.3 = 3.7.
  EXPECT_FLOAT_EQ(util_rig::instance().get_bone_pos(&m, bullet).x, 3.7f);  // (0.3, 0.5) flipped
}

TEST_F(model_rig_test, blending_mixes_only_a_change_of_animation) {
  engine::rig_animation* rig = make_rig();
  model_rig m;
  ASSERT_TRUE(m.init(&rig->game_obj()));
  // Reads the entry on track 0 afresh each time, since play may have replaced it.
  auto mix = [&] { return rig->state()->current(0)->mix_duration(); };
  struct row {
    const char* name;
    bool blend, not_same;
    float mix;
  };
  // The rows build on one another. The second repeats "idle" with not_same set and gets no mix;
  // the third repeats it with not_same off and mixes over 0.1 s again. The change to "run" mixes,
  // and the last two rows have blend off, so they never mix, whether or not the name changes.
  for (const row r : {row{"idle", true, true, 0.1f}, row{"idle", true, true, 0.0f}, row{"idle", true, false, 0.1f},
                      row{"run", true, true, 0.1f}, row{"run", false, false, 0.0f}, row{"idle", false, true, 0.0f}}) {
    ASSERT_TRUE(m.play(r.name, true, r.blend, r.not_same)) << r.name;
    EXPECT_FLOAT_EQ(mix(), r.mix) << r.name << " " << r.blend << " " << r.not_same;
  }
  EXPECT_FALSE(m.play("", true, true, true));
  EXPECT_FALSE(m.play("fly", true, true, true));
  // The refused names, empty and unknown, leave the last animation that was really started as the
  // current one.
  EXPECT_EQ(m.current_ani_name(), "idle");
}

TEST_F(model_rig_test, speed_is_clamped_stored_and_restored_by_resume) {
  engine::rig_animation* rig = make_rig();
  model_rig m;
  EXPECT_TRUE(m.set_speed(0.5f));  // stored even while unbound
  ASSERT_TRUE(m.init(&rig->game_obj()));
  // With the flag false the stored speed counts: 1 s at speed 0.5 takes 2 s. With it true the
  // plain length of 1 s is returned, and an unknown name gives 0.
  EXPECT_FLOAT_EQ(m.get_time("idle", false), 2.0f);  // idle lasts 1 s in the default rig
  EXPECT_FLOAT_EQ(m.get_time("idle", true), 1.0f);
  EXPECT_FLOAT_EQ(m.get_time("fly", false), 0.0f);

  // A negative speed is refused and the old value kept, while one above the limit is accepted and
  // cut: 7 becomes 5.
  EXPECT_FALSE(m.set_speed(-1.0f));
  EXPECT_FLOAT_EQ(m.time_scale(), 0.5f);
  EXPECT_TRUE(m.set_speed(7.0f));
  EXPECT_FLOAT_EQ(m.time_scale(), 5.0f);
  EXPECT_FLOAT_EQ(rig->state()->time_scale(), 5.0f);
  EXPECT_TRUE(m.pause());
  EXPECT_FLOAT_EQ(rig->state()->time_scale(), 0.0f);
  // Pausing set only the rig's time scale to 0; resume takes the stored 5 from the wrapper and
  // writes it back.
  EXPECT_TRUE(m.resume());
  EXPECT_FLOAT_EQ(rig->state()->time_scale(), 5.0f);
  EXPECT_TRUE(m.set_ani_time_scale(9.0f));  // unclamped, not stored
  EXPECT_FLOAT_EQ(rig->state()->time_scale(), 9.0f);
  EXPECT_FLOAT_EQ(m.time_scale(), 5.0f);
  EXPECT_TRUE(m.set_speed(0.0f));
  // A speed of 0 would divide by zero, so the time is answered as 0.
  EXPECT_FLOAT_EQ(m.get_time("idle", false), 0.0f);
}

TEST_F(model_rig_test, world_wrapper_forwards_only_its_current_entry_and_completes_once) {
  engine::rig_animation* rig = make_rig();
  model_rig m;
  ASSERT_TRUE(m.init(&rig->game_obj()));
  heard h;
  h.listen(m);

  ASSERT_TRUE(m.play("attack", false, false, false));  // 0.6 s, "attack" event at 0.3 s
  rig->state()->set_animation(1, "skill", false);      // another track: 1 s, "skill" at 0.5 s
  // 60 frames are one second, enough for "attack" to end at 0.6 s and for the event on track 1 to
  // fire at 0.5 s. That event must not be forwarded, because its entry is not the one the wrapper
  // started.
  frames(60);
  ASSERT_EQ(h.events.size(), 1u);
  EXPECT_EQ(h.events[0].first, "attack");
  EXPECT_EQ(h.completes, std::vector<std::string>{"attack"});
  // The name is cleared once the animation has completed, although the finished entry stays on the
  // track.
  EXPECT_EQ(m.current_ani_name(), "");
  EXPECT_EQ(rig->state()->current(0)->animation_name(), "attack");  // the pose holds

  // A looping animation never completes: its name stays until stopped.
  ASSERT_TRUE(m.play("move", true, true, false));
  frames(120);
  // Still the single completion from "attack": two seconds of looping have added none.
  EXPECT_EQ(h.completes.size(), 1u);
  EXPECT_EQ(m.current_ani_name(), "move");
  EXPECT_TRUE(m.stop());
  EXPECT_EQ(m.current_ani_name(), "");
  EXPECT_FLOAT_EQ(rig->state()->time_scale(), 0.0f);

  // Each event's own value travels with its name (the sample hero's skill keys carry 1, then 0).
  engine::rig_animation* hero = make_rig("sample_hero");
  model_rig mh;
  ASSERT_TRUE(mh.init(&hero->game_obj()));
  heard hh;
  hh.listen(mh);
  ASSERT_TRUE(mh.play("skill", false, false, false));
  frames(100);
  EXPECT_EQ(hh.events, (std::vector<std::pair<std::string, int>>{{"skill", 1}, {"skill", 0}}));

  // After dispose nobody hears anything, and the tracks are empty.
  EXPECT_TRUE(m.resume());
  ASSERT_TRUE(m.play("attack", false, false, false));
  // Disposed in the middle of "attack", so its entry must be removed from the track as well as the
  // listeners.
  m.dispose();
  EXPECT_EQ(rig->state()->current(0), nullptr);
  EXPECT_TRUE(m.event_event.empty());
  EXPECT_TRUE(m.event_complete.empty());
}

TEST_F(model_rig_test, screen_wrapper_forwards_every_event_and_keeps_an_entry_played_on_completion) {
  engine::rig_graphic* g = make_graphic();
  model_rig_ui m;
  ASSERT_TRUE(m.init(g));
  heard h;
  h.listen(m);

  ASSERT_TRUE(m.play("attack", false));
  // The same setup as for the world wrapper, but here the event from track 1 is expected to arrive
  // too.
  g->state()->set_animation(1, "skill", false);
  // The completion handler plays the next animation, as result screens do.
  struct chain {
    model_rig_ui* m;
    void onComplete(const std::string&) { m->play("idle", true); }
  } next{&m};
  // Added after the recording listener. It calls play from inside the completion, so the wrapper
  // must not clear the current name once its listeners have run, or "idle" would be lost.
  m.event_complete.add(&next, &chain::onComplete);
  frames(60);
  ASSERT_EQ(h.events.size(), 2u);  // the other track's event too
  EXPECT_EQ(h.events[0].first, "attack");
  EXPECT_EQ(h.events[1].first, "skill");
  EXPECT_EQ(h.completes, std::vector<std::string>{"attack"});
  EXPECT_EQ(m.current_ani_name(), "idle");

  EXPECT_FLOAT_EQ(m.speed(), 1.0f);
  EXPECT_TRUE(m.pause());
  EXPECT_FLOAT_EQ(m.speed(), 0.0f);
  EXPECT_TRUE(m.resume());
  EXPECT_TRUE(m.set_flip(true));
  // The flip is done on the skeleton's x scale, which turns from 1 to -1.
  EXPECT_FLOAT_EQ(g->skeleton()->scale_x(), -1.0f);
  // Only the alpha changes; the red, green and blue parts stay at 1.
  m.set_alpha(0.25f);
  EXPECT_EQ(g->get_color(), (engine::color{1.0f, 1.0f, 1.0f, 0.25f}));
  m.set_raycast_target(false);
  EXPECT_FALSE(g->raycast_target());
  EXPECT_TRUE(m.stop());
  EXPECT_EQ(m.current_ani_name(), "");
}

// Each handler releases the owner's reference to the wrapper that is just calling it, so neither
// wrapper may touch its own members after the completion has been raised.
TEST_F(model_rig_test, a_completion_listener_may_drop_the_wrapper) {
  engine::rig_animation* rig = make_rig();
  engine::rig_graphic* g = make_graphic();
  struct owner {
    std::shared_ptr<model_rig> world = std::make_shared<model_rig>();
    std::shared_ptr<model_rig_ui> screen = std::make_shared<model_rig_ui>();
    int calls = 0;
    void onWorld(const std::string&) {
      ++calls;
      world.reset();
    }
    void onScreen(const std::string&) {
      ++calls;
      screen.reset();
    }
  } o;
  ASSERT_TRUE(o.world->init(&rig->game_obj()));
  ASSERT_TRUE(o.screen->init(g));
  o.world->event_complete.add(&o, &owner::onWorld);
  o.screen->event_complete.add(&o, &owner::onScreen);
  ASSERT_TRUE(o.world->play("damage", false, false, false));
  ASSERT_TRUE(o.screen->play("damage", false));
  // Half a second is long enough for "damage" to finish on both rigs, which makes one call for
  // each wrapper.
  frames(30);
  EXPECT_EQ(o.calls, 2);
  frames(30);  // the rigs play on without a wrapper listening
}

TEST_F(model_rig_test, unbound_and_orphaned_wrappers_answer_neutral_values) {
  model_rig m;
  EXPECT_EQ(m.color(), engine::color::white());
  EXPECT_FLOAT_EQ(m.alpha(), 1.0f);
  EXPECT_EQ(m.sorting_layer(), "");
  EXPECT_EQ(m.sorting_order(), -1);
  EXPECT_FALSE(m.set_flip(true));
  EXPECT_FALSE(m.stop());
  EXPECT_FALSE(m.dispose_tracks());
  EXPECT_EQ(m.find_bone("hit"), nullptr);
  EXPECT_EQ(m.find_event("attack"), nullptr);
  model_rig_ui u;
  // An unbound screen wrapper answers -1, which tells it apart from a paused one, whose speed
  // reads 0.
  EXPECT_FLOAT_EQ(u.speed(), -1.0f);
  EXPECT_FALSE(u.raycast_target());
  EXPECT_EQ(u.rect_transform(), nullptr);

  // Bound, then the model object dies with its scene.
  engine::rig_animation* rig = make_rig();
  // The layer names are registered first, so that "unit" is a known layer when it is set.
  engine::sorting_layers::set_names({"Default", "unit"});
  ASSERT_TRUE(m.init(&rig->game_obj()));
  m.set_sorting_layer("unit");
  m.set_sorting_order(7);
  EXPECT_EQ(m.sorting_layer(), "unit");
  EXPECT_EQ(m.sorting_order(), 7);
  EXPECT_NE(m.find_bone("hit"), nullptr);
  EXPECT_EQ(m.find_event("attack")->name, "attack");
  rig->game_obj().destroy();
  // After the frame the rig is gone and the wrapper has to notice it: the order of 7 set above
  // turns back into the neutral -1.
  frames(1);
  EXPECT_FALSE(m.play("idle", true, false, false));
  EXPECT_EQ(m.skeleton(), nullptr);
  EXPECT_EQ(m.color(), engine::color::white());
  EXPECT_EQ(m.sorting_order(), -1);
  // Disposing must also work when the model is already gone.
  m.dispose();
  // The layer names are shared by the whole engine, so they are put back for the tests that
  // follow.
  engine::sorting_layers::reset();
}

// The smallest feature components over the two bases.
struct unit_model : ns_model::model_rig_mono {
  int refreshes = 0;
  void refresh() override { ++refreshes; }
};
struct picture_model : ns_model::model_rig_ui_mono {
  int refreshes = 0;
  int inits = 0;
  void init() override {
    // Counts the call and then hands over to the base, which does the real binding; without that
    // the graphic would stay unbound.
    ++inits;
    model_rig_ui_mono::init();
  }
  void refresh() override { ++refreshes; }
};

TEST_F(model_rig_test, world_component_binds_one_frame_after_creation) {
  engine::rig_animation* rig = make_rig();
  auto* owner = engine::game_object::create("unit");
  // The object stays inactive until the model has been set, so the component already finds it when
  // it is first enabled.
  owner->set_active(false);
  auto* c = owner->add_component<unit_model>();
  c->set_game_obj_model(&rig->game_obj());
  owner->set_active(true);

  EXPECT_FALSE(c->play_ani("idle", true, false, false));  // not bound in its first frame
  frames(1);
  EXPECT_EQ(c->refreshes, 1);
  EXPECT_TRUE(c->did_add_event());
  EXPECT_EQ(c->skeleton_animation(), rig);
  // The test never adds this component itself, so binding must have put it on the model object.
  EXPECT_NE(rig->game_obj().get_component<ns_model::model_rig_setting>(), nullptr);
  EXPECT_TRUE(c->play_ani("attack", false, true, true));
  EXPECT_EQ(c->current_ani_name(), "attack");
  EXPECT_TRUE(c->set_flip(true));
  EXPECT_TRUE(c->stop_ani());
  EXPECT_EQ(c->current_ani_name(), "");
  frames(3);
  EXPECT_EQ(c->refreshes, 1);
  // Running on for three frames neither refreshes again nor adds a second setting component.
  EXPECT_EQ(rig->game_obj().get_components<ns_model::model_rig_setting>().size(), 1u);
}

TEST_F(model_rig_test, screen_component_skips_its_start_up_when_init_ran_first) {
  engine::rig_graphic* g = make_graphic();
  auto* owner = engine::game_object::create("picture");
  owner->set_active(false);
  auto* late = owner->add_component<picture_model>();
  late->set_skeleton_graphic(g);
  owner->set_active(true);
  auto* owner2 = engine::game_object::create("picture2");
  owner2->set_active(false);
  auto* eager = owner2->add_component<picture_model>();
  // Both components share one graphic; only the moment of their init differs.
  eager->set_skeleton_graphic(g);
  owner2->set_active(true);

  eager->init();  // a screen that plays at once
  EXPECT_TRUE(eager->play_ani("idle", true));
  // Calling init by hand marks the component as initialised, so its own start-up does nothing
  // later.
  EXPECT_FALSE(eager->check_init());
  frames(2);
  EXPECT_EQ(eager->inits, 1);
  // The skipped start-up also skips refresh, so a screen that calls init early gets none from it.
  // The late component goes through both once.
  EXPECT_EQ(eager->refreshes, 0);
  EXPECT_EQ(late->inits, 1);
  EXPECT_EQ(late->refreshes, 1);
  EXPECT_EQ(late->skeleton(), g->skeleton());
  EXPECT_TRUE(late->stop_ani());
}

TEST_F(model_rig_test, setting_component_puts_the_skeleton_shader_back) {
  engine::rig_animation* rig = make_rig();
  auto* setting = rig->game_obj().add_component<ns_model::model_rig_setting>();
  const auto skeleton_shader = ns_loader::shader_loader::instance()->get_shader_skeleton_sprite();
  ASSERT_NE(skeleton_shader, nullptr);
  auto* renderer = rig->get_component<engine::mesh_renderer>();
  // Starts from a shared material with another shader, the state the routine is meant to correct.
  auto plain = std::make_shared<engine::material>("plain", engine::shader::find("sprites/default"));
  renderer->set_shared_material(plain);
  EXPECT_FALSE(setting->is_proper_shader());
  EXPECT_FALSE(renderer->has_instance_material());  // reading it made no copy

  setting->start_routine(setting->set_default_shader());
  // Three frames are 0.05 s, still inside the delay of 0.1 s; with four more it is about 0.117 s,
  // and the shader has been replaced.
  frames(3);
  EXPECT_FALSE(setting->is_proper_shader());  // not before 0.1 s
  frames(4);
  EXPECT_TRUE(setting->is_proper_shader());
  // The shader is changed on the renderer's own material, so the shared one it started from keeps
  // its shader.
  EXPECT_EQ(renderer->material().shader(), skeleton_shader);
  EXPECT_NE(plain->shader(), skeleton_shader);  // other models keep the shared one
}

}  // namespace
