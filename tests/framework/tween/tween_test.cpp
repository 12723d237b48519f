/*
 * Runs the tween components on a simulated app and reads their effect from the image, text,
 * material or rectangle they change. The pattern is to start a tween, run frames or seconds, and
 * then check the value shown, is_playing and the number of callbacks. Starting again while a tween
 * is running differs between components: the image fade restarts, others refuse. Run times are
 * chosen a little longer than the tween, so that the last frame is included.
 */
#include <string>
#include <vector>

#include "tests/services/app/app_fixture.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/framework/tween/tween_alpha.h"
#include "src/framework/tween/tween_alpha_ui_image.h"
#include "src/framework/tween/tween_move.h"
#include "src/services/app/ui/widget/tween_move2.h"
#include "src/framework/tween/tween_move_ui.h"
#include "src/services/app/ui/widget/tween_rotation_slot.h"
#include "src/framework/tween/tween_scale.h"
#include "src/framework/tween/tween_value.h"
#include "src/framework/tween/tween_value_dispatch.h"
#include "src/services/game/game_event_mgr.h"

namespace {

using ns_tween::tween_alpha_ui_image;

class tween_test : public app_fixture {
 protected:
  // A picture with a fade of 0.1 s passes (six frames of 1/60 s).
  tween_alpha_ui_image* make_fade() {
    auto* obj = engine::game_object::create("pic");
    img_ = obj->add_component<engine::ui::image>();
    auto* fade = obj->add_component<tween_alpha_ui_image>();
    // Limits the fade to the image on the object itself.
    fade->set_is_include_children(false);
    return fade;
  }
  engine::ui::image* img_ = nullptr;
};

TEST_F(tween_test, fade_refuses_bad_arguments_and_clamps_alphas) {
  auto* fade = make_fade();
  int calls = 0;
  ASSERT_TRUE(fade->start(1.0f, 1.0f, 0.0f, [&] { ++calls; }));
  // Three frames move the alpha away from its start, so a refused call that restarted or reset the
  // fade would show.
  frames(3);
  const float mid = img_->alpha();
  // Refused because source and destination are equal; the next call is refused for its zero
  // duration.
  EXPECT_FALSE(fade->start(0.5f, 0.3f, 0.3f, [&] { ++calls; }));
  EXPECT_FALSE(fade->start(0.0f, 0.0f, 1.0f, nullptr));
  EXPECT_TRUE(fade->is_playing());  // the running fade is untouched
  EXPECT_FLOAT_EQ(img_->alpha(), mid);

  // The alphas are clamped to the range 0 to 1, so -1 and 2 become 0 and 1.
  ASSERT_TRUE(fade->start(0.5f, -1.0f, 2.0f, nullptr));  // restart: the first callback is dropped
  EXPECT_FLOAT_EQ(fade->src_alpha(), 0.0f);
  EXPECT_FLOAT_EQ(fade->dest_alpha(), 1.0f);
  // There and back takes two passes of 0.5 s, so the fade is over after one second.
  app_->run_seconds(1.5);
  EXPECT_FLOAT_EQ(img_->alpha(), 0.0f);  // ping-pong by default: back at the start
  EXPECT_FALSE(fade->is_playing());
  EXPECT_EQ(calls, 0);
}

TEST_F(tween_test, ping_pong_with_two_trips_calls_back_once_at_the_start_alpha) {
  auto* fade = make_fade();
  fade->set_loop_count(2);
  std::vector<float> seen;
  int calls = 0;
  ASSERT_TRUE(fade->start(0.1f, 0.0f, 1.0f, [&] { ++calls; }));
  // Two trips are four passes of 0.1 s, about 24 frames; the limit of 40 only keeps a fade that
  // never ends from hanging the test.
  for (int i = 0; i < 40 && fade->is_playing(); ++i) {
    frames(1);
    seen.push_back(img_->alpha());
  }
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(seen.back(), 0.0f);
  int arrivals = 0;  // src, dest, src, dest, src: the far end is reached twice
  // Counts only the steps up to 1.0, so an alpha that stays at the far end for several frames
  // counts once.
  for (std::size_t i = 1; i < seen.size(); ++i) arrivals += (seen[i] == 1.0f && seen[i - 1] < 1.0f) ? 1 : 0;
  EXPECT_EQ(arrivals, 2);
  frames(10);
  EXPECT_EQ(calls, 1);
}

TEST_F(tween_test, endless_fade_never_calls_back_and_stop_drops_the_callback) {
  auto* fade = make_fade();
  // A loop count of 0 means without end: after two seconds, some twenty passes, the fade is still
  // playing.
  fade->set_loop_count(0);
  fade->set_is_ping_pong(false);
  int calls = 0;
  ASSERT_TRUE(fade->start(0.1f, 1.0f, 0.0f, [&] { ++calls; }));
  app_->run_seconds(2.0);
  EXPECT_TRUE(fade->is_playing());
  EXPECT_TRUE(fade->stop());
  // stop has dropped the callback, so there is nothing left to dispatch and the counter stays at
  // 0.
  EXPECT_FALSE(fade->dispatch_callback());
  EXPECT_EQ(calls, 0);

  // Without ping-pong one pass ends showing the destination, and auto-hide hides the object.
  fade->set_loop_count(1);
  fade->set_is_auto_hide(true);
  ASSERT_TRUE(fade->start(0.1f, 1.0f, 0.0f, [&] { ++calls; }));
  app_->run_seconds(0.5);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(img_->alpha(), 0.0f);
  EXPECT_FALSE(img_->game_obj().active_self());
}

TEST_F(tween_test, whole_number_count_up_skips_large_and_small_changes) {
  auto* obj = engine::game_object::create("num");
  auto* txt = obj->add_component<engine::ui::text>();
  auto* v = obj->add_component<ns_tween::tween_value>();
  v->set_txt(txt);
  EXPECT_TRUE(v->start_tween(std::int64_t{0}, std::int64_t{1500000}, 1.0f));
  EXPECT_EQ(txt->get_text(), "1500000");
  // A change of 1,500,000 is too large to be counted up: the final text is set at once and no
  // tween is created.
  EXPECT_EQ(engine::tweener::instance().count(*obj), 0);
  EXPECT_TRUE(v->start_tween(std::int64_t{100}, std::int64_t{105}, 1.0f));
  EXPECT_EQ(engine::tweener::instance().count(*obj), 0);
  EXPECT_EQ(txt->get_text(), "105");
  // A change of 10 is animated, whereas the change of 5 above was not.
  EXPECT_TRUE(v->start_tween(std::int64_t{100}, std::int64_t{110}, 1.0f));
  EXPECT_EQ(txt->get_text(), "110");  // the end value first
  app_->run_seconds(0.5);
  const std::string mid = txt->get_text();
  EXPECT_NE(mid, "110");
  EXPECT_NE(mid, "100");
  // Together with the half second before, this makes 1.1 s, past the duration of 1 s.
  app_->run_seconds(0.6);
  EXPECT_EQ(txt->get_text(), "110");
  EXPECT_FALSE(v->start_tween(1.0f, 2.0f, 0.0f));
}

TEST(tween_value_format_test, number_texts) {
  struct row {
    float value;
    bool is_float;
    bool use_comma;
    const char* text;
  };
  for (const row& r :
       {row{1234.5f, false, true, "1,234"}, row{2.5f, false, true, "2"}, row{3.5f, false, false, "4"},
        row{999.5f, true, true, "999.5"}, row{1234.7f, true, true, "1,234"}, row{0.1f, true, false, "0.1"}}) {
    EXPECT_EQ(ns_tween::tween_value::format(r.value, r.is_float, r.use_comma), r.text) << r.value;
  }
}

struct value_listener {
  std::vector<float> updates;
  std::vector<float> completes;
  void onUpdate(float v) { updates.push_back(v); }
  void onComplete(float v) { completes.push_back(v); }
};

TEST_F(tween_test, value_dispatch_hands_values_to_listeners_until_disposed) {
  auto* obj = engine::game_object::create("count");
  auto* d = obj->add_component<ns_tween::tween_value_dispatch>();
  value_listener l;
  d->event_update.add(&l, &value_listener::onUpdate);
  d->event_complete.add(&l, &value_listener::onComplete);
  ASSERT_TRUE(d->start_tween(0.0f, 10.0f, 0.1f));
  app_->run_seconds(0.3);
  ASSERT_FALSE(l.updates.empty());
  EXPECT_FLOAT_EQ(l.updates.back(), 10.0f);
  EXPECT_EQ(l.completes, (std::vector<float>{10.0f, 10.0f}));  // shown first, then at the end
  // The events hold the address of the local listener, so dispose has to detach it before the test
  // leaves its scope.
  d->dispose();
  EXPECT_TRUE(d->event_update.empty());
  EXPECT_TRUE(d->event_complete.empty());
}

TEST_F(tween_test, panel_slide_between_rest_and_hidden_places) {
  auto* obj = engine::game_object::create("panel");
  auto& rt = engine::ui::rect_transform::of(*obj);
  rt.set_anchored_position({10.0f, 20.0f});
  auto* slide = obj->add_component<ns_tween::tween_move2>();
  slide->set_target_pos({10.0f, -300.0f});
  frames(3);  // the resting place is read once the first frame has ended
  EXPECT_EQ(slide->default_pos().y, 20.0f);

  // The slide is started through the shared event here, which sends the panel to its hidden place
  // at y = -300.
  game_event_mgr::instance().event_move_tween_start.raise(false, false);
  EXPECT_TRUE(slide->is_playing());
  EXPECT_FALSE(slide->start_tween({0, 0}, {10.0f, -300.0f}));  // already heading there
  app_->run_seconds(1.2);
  EXPECT_FALSE(slide->is_playing());
  EXPECT_NEAR(rt.anchored_position().y, -300.0f, 1e-3f);
  EXPECT_TRUE(slide->show_tween(true));
  // No frame has run since show_tween, so with true the panel is placed at rest directly instead
  // of sliding.
  EXPECT_EQ(rt.anchored_position().y, 20.0f);
  obj->destroy();
  // The event belongs to a singleton that outlives the panel; the frame lets the destruction
  // finish before the event is raised again.
  frames(1);
  EXPECT_FALSE(game_event_mgr::instance().event_move_tween_start.raise(true, true));  // unsubscribed
}

TEST_F(tween_test, scale_move_ui_and_slot_spin) {
  auto* obj = engine::game_object::create("w");
  auto* s = obj->add_component<ns_tween::tween_scale>();
  ASSERT_TRUE(s->start_tween({0, 0, 0}, {1, 1, 1}, 0.1f, engine::loop_type::none, engine::ease_type::linear, 0.0f));
  app_->run_seconds(0.3);
  // The first tween has long reached its end, but the component still refuses a new one until
  // stop_tween is called.
  EXPECT_FALSE(s->start_tween({0, 0, 0}, {2, 2, 2}, 0.1f, engine::loop_type::none, engine::ease_type::linear, 0.0f));
  EXPECT_TRUE(s->stop_tween());
  EXPECT_TRUE(s->start_tween({0, 0, 0}, {2, 2, 2}, 0.1f, engine::loop_type::none, engine::ease_type::linear, 0.0f));

  auto* panel = engine::game_object::create("ui");
  auto& rt = engine::ui::rect_transform::of(*panel);
  auto* mv = panel->add_component<ns_tween::tween_move_ui>();
  mv->set_rect_transform(&rt);
  int done = 0;
  // With a duration of 0 the position is set within the call, and the callback is not called, not
  // even frames later.
  ASSERT_TRUE(mv->start_tween({5, 5}, 0.0f, [&] { ++done; }));
  EXPECT_EQ(rt.anchored_position().x, 5.0f);
  frames(2);
  EXPECT_EQ(done, 0);

  auto* spin = engine::game_object::create("slot")->add_component<ns_tween::tween_rotation_slot>();
  spin->set_speed(10.0f);
  spin->set_dir(ns_tween::tween_rotation_slot::dir::COUNTERCLOCKWISE);
  spin->set_current_rot(355.0f);
  // One second at speed 10 makes 365, which wraps round to 5. Clockwise, -355 becomes -365 and
  // wraps to -5, keeping its sign.
  spin->step(1.0f);
  EXPECT_FLOAT_EQ(spin->current_rot(), 5.0f);
  spin->set_dir(ns_tween::tween_rotation_slot::dir::CLOCKWISE);
  spin->set_current_rot(-355.0f);
  spin->step(1.0f);
  EXPECT_FLOAT_EQ(spin->current_rot(), -5.0f);
  EXPECT_FLOAT_EQ(spin->transform().local_euler_angles().z, -5.0f);
}

TEST_F(tween_test, renderer_fade_and_ui_move_through_the_library) {
  auto* obj = engine::game_object::create("fx");
  // Kept inactive while the fields are set, since enabling the object starts the fade with
  // whatever values it has then.
  obj->set_active(false);
  auto* r = obj->add_component<engine::mesh_renderer>();
  r->set_shared_material(std::make_shared<engine::material>("fx"));
  auto* fade = obj->add_component<ns_tween::tween_alpha>();
  fade->set_alpha_from(0.2f);
  fade->set_alpha_to(1.0f);
  fade->set_duration(0.5f);
  obj->set_active(true);  // enabled: starts; the first-frame start is then refused
  // The starting alpha is already applied on enabling, before any frame has run.
  EXPECT_FLOAT_EQ(r->material().alpha(), 0.2f);
  app_->run_seconds(1.0);
  EXPECT_FLOAT_EQ(r->material().alpha(), 1.0f);
  EXPECT_TRUE(fade->is_playing());  // no completion: playing until stopped
  EXPECT_FALSE(fade->start_tween());
  obj->set_active(false);
  EXPECT_FALSE(fade->is_playing());

  // A UI rectangle reads the destination as an anchored position without moving visibly.
  auto* panel = engine::game_object::create("panel");
  panel->set_active(false);
  auto& rt = engine::ui::rect_transform::of(*panel);
  rt.set_anchored_position({1.0f, 2.0f});
  auto* mv = panel->add_component<ns_tween::tween_move>();
  // Automatic play is off, so enabling the panel does not start the move and the test can do so
  // itself.
  mv->set_is_play_auto(false);
  mv->set_pos({40.0f, 50.0f, 0.0f});
  panel->set_active(true);
  const engine::vec3 before = panel->transform().position();
  // Working out the destination may move the panel for a moment, but it has to be back in its old
  // place when the call returns.
  mv->get_dest_pos();
  EXPECT_EQ(panel->transform().position().x, before.x);
  ASSERT_TRUE(mv->start_tween());
  // A second start is refused while the first is running.
  EXPECT_FALSE(mv->start_tween());
  app_->run_seconds(1.2);
  // Unlike the material fade above, this tween ends its playing state by itself on arrival.
  EXPECT_FALSE(mv->is_playing());  // arrived
  EXPECT_NEAR(rt.anchored_position().x, 40.0f, 1e-3f);
  EXPECT_NEAR(rt.anchored_position().y, 50.0f, 1e-3f);
}

}  // namespace
