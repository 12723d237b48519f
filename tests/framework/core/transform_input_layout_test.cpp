/*
 * Runs input, transform and layout helpers inside an engine app and checks what they leave on the
 * scene. The usual path is to set screen size or input, create objects, step the app and read the
 * result back. Screen and input are global, so the teardown resets both and one test's values do
 * not reach the next. The screen adapters take the size when they wake, so it has to be set before
 * they are created.
 */
#include <gtest/gtest.h>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "src/framework/core/canvas_exception.h"
#include "src/framework/core/canvas_exception_p.h"
#include "src/framework/core/layout_refresh.h"
#include "src/framework/core/scale_exception_p.h"
#include "src/framework/core/scroll_mapping.h"
#include "src/framework/core/util_input.h"
#include "src/framework/core/util_transform.h"

namespace {

using engine::game_object;
using engine::vec2;
using ANCHOR = logic::enums::ANCHOR_PRESET;

class TransformInputLayoutTest : public ::testing::Test {
 protected:
  void TearDown() override {
    engine::screen::reset();
    engine::input::reset();
  }
  engine::app a;
};

TEST_F(TransformInputLayoutTest, AnchorPointsOfABox) {
  auto& u = util_transform::instance();
  // The box has its centre at (10, 20), half width 5 and half height 4, so the right top corner is
  // (15, 24). Presets without a corner, and values outside the enum, give zero.
  const std::pair<ANCHOR, vec2> cases[] = {
      {ANCHOR::LEFT_TOP, {5, 24}},       {ANCHOR::LEFT_MIDDLE, {5, 20}},     {ANCHOR::LEFT_BOTTOM, {5, 16}},
      {ANCHOR::CENTER_TOP, {10, 24}},    {ANCHOR::CENTER_MIDDLE, {10, 20}}, {ANCHOR::CENTER_BOTTOM, {10, 16}},
      {ANCHOR::RIGHT_TOP, {15, 24}},     {ANCHOR::RIGHT_MIDDLE, {15, 20}},  {ANCHOR::RIGHT_BOTTOM, {15, 16}},
      {ANCHOR::NONE, {0, 0}},            {ANCHOR::END, {0, 0}},             {static_cast<ANCHOR>(42), {0, 0}},
  };
  for (const auto& [preset, want] : cases) {
    EXPECT_EQ(u.calc_pos(preset, 10, 20, 5, 4), want) << static_cast<int>(preset);
    // The anchor is the same point with both signs turned.
    EXPECT_EQ(u.calc_anchor(preset, 10, 20, 5, 4), -want) << static_cast<int>(preset);
  }
  // Here the four edge offsets are given one by one; right top takes 2 and 3 out of them.
  EXPECT_EQ(u.calc_pos_internal(ANCHOR::RIGHT_TOP, 0, 0, -1, 2, 3, -4), vec2(2, 3));
  EXPECT_EQ(u.find_world_pos(0.5f, 0.5f), vec2(0, 0));  // no main camera
  auto* cam = game_object::create("cam");
  cam->set_tag("MainCamera");
  cam->add_component<engine::camera>()->set_orthographic_size(5);
  engine::screen::set_size(1000, 500);
  cam->transform().set_position({3, 1, -10});
  // Orthographic size 5 is half the view height, and the 1000 by 500 screen makes the half width
  // 10. Viewport (1, 0) is the right bottom corner: 3 + 10 = 13 and 1 - 5 = -4.
  EXPECT_EQ(u.find_world_pos(1.0f, 0.0f), vec2(13, -4));
}

TEST_F(TransformInputLayoutTest, InputReadsKeysReleasedThisFrameAndTheHeldPointer) {
  auto& in = util_input::instance();
  engine::input::release_key(engine::key::escape);
  engine::input::release_key(engine::key::tab);
  a.step();
  EXPECT_TRUE(in.is_esc_pressed());
  EXPECT_TRUE(in.is_tab_pressed_keyboard());
  EXPECT_FALSE(in.is_enter_pressed());
  // Released escape and tab do not count as any key, whereas the released enter further down does.
  EXPECT_FALSE(in.is_any_key_pressed());
  // A release lasts one frame, so the next step clears it.
  a.step();
  EXPECT_FALSE(in.is_esc_pressed());
  // The pointer state is readable at once, without a step in between.
  engine::input::set_pointer({12, 34}, true);  // a finger down, no key at all
  EXPECT_TRUE(in.is_any_key_pressed());
  EXPECT_FALSE(in.is_any_key_pressed_keyboard());
  EXPECT_EQ(in.mouse_position_touch(), vec2(12, 34));
  // Lifted before the step, so that the any-key answer below can come only from the enter key.
  engine::input::set_pointer({12, 34}, false);
  engine::input::release_key(engine::key::enter);
  engine::input::add_wheel(-2.0f);
  a.step();
  EXPECT_TRUE(in.is_any_key_pressed());
  EXPECT_TRUE(in.is_any_key_pressed_keyboard());
  EXPECT_FLOAT_EQ(in.mouse_delta_y(), -2.0f);
}

TEST_F(TransformInputLayoutTest, RefreshRebuildsEachLayoutOnceAtTheEndOfTheFrame) {
  auto* canvas = game_object::create("canvas");
  canvas->add_component<engine::ui::canvas>();
  auto* row = game_object::create("row", canvas);
  auto& rrt = engine::ui::rect_transform::of(*row);
  rrt.set_size_delta({300, 50});
  row->add_component<engine::ui::horizontal_layout_group>()->spacing = 10;
  auto* first = game_object::create("a", row);
  engine::ui::rect_transform::of(*first).set_size_delta({50, 50});
  row->add_component<layout_refresh>();
  a.step();  // first frame: rebuilds once by itself
  // Taken after the first frame, so the rebuild that the component does by itself is not counted.
  const auto before = engine::ui::layout_rebuilder::rebuild_count();
  auto* second = game_object::create("b", row);
  engine::ui::rect_transform::of(*second).set_size_delta({50, 50});
  // Two requests within one frame have to end in a single rebuild. The answer is true because a
  // component is subscribed.
  EXPECT_TRUE(layout_refresh::dispatch_refresh());
  EXPECT_TRUE(layout_refresh::dispatch_refresh());
  a.step();
  EXPECT_EQ(engine::ui::layout_rebuilder::rebuild_count(), before + 1);
  // The gap between the two children equals the group's spacing of 10, which shows that the late
  // child was really laid out.
  EXPECT_FLOAT_EQ(engine::ui::rect_transform::of(*second).world_rect().x_min() -
                      engine::ui::rect_transform::of(*first).world_rect().x_max(),
                  10.0f);
  a.step();
  EXPECT_EQ(engine::ui::layout_rebuilder::rebuild_count(), before + 1);
  // The object goes away during the following step, so the dispatch is checked only after it.
  row->destroy();
  a.step();
  EXPECT_FALSE(layout_refresh::dispatch_refresh());  // the destroyed one unsubscribed
}

TEST_F(TransformInputLayoutTest, CanvasAdaptersFitNarrowScreensOnly) {
  // The argument is a null pointer used only for its type, which names the adapter to add; it is
  // not dereferenced.
  const auto make = [](auto* tag) {
    auto* go = game_object::create("c");
    go->set_active(false);  // as a template builds it: the scaler exists before the adapter wakes
    go->add_component<engine::ui::canvas_scaler>()->set_reference_resolution({1360, 768});
    go->add_component<std::remove_pointer_t<decltype(tag)>>();
    go->set_active(true);
    return go->get_component<engine::ui::canvas_scaler>()->reference_resolution();
  };
  engine::screen::set_size(2400, 1080);
  // 2400 / 1080 is about 2.22, wider than the reference 1360 / 768 of about 1.77, so the
  // resolution stays as it was.
  EXPECT_EQ(make(static_cast<canvas_exception*>(nullptr)), vec2(1360, 768));
  engine::screen::set_size(1024, 768);
  const vec2 r = make(static_cast<canvas_exception*>(nullptr));
  EXPECT_FLOAT_EQ(r.x, 1360.0f);
  // The screen ratio is 1024 / 768 = 1.333, so the height grows by 1.7708 / 1.3333 to 1020 while
  // the width stays.
  EXPECT_NEAR(r.y, 768.0f * (1360.0f / 768.0f) / (1024.0f / 768.0f), 1e-3f);
  engine::screen::set_size(1080, 1620);  // portrait, S = 1.5 < 1360 / 768
  const vec2 p = make(static_cast<canvas_exception_p*>(nullptr));
  // The portrait adapter stretches the width instead: 1360 * 1.7708 / 1.5 is about 1605.56.
  EXPECT_NEAR(p.x, 1360.0f * (1360.0f / 768.0f) / 1.5f, 1e-2f);
  EXPECT_FLOAT_EQ(p.y, 768.0f);
  // Without a scaler nothing happens and nothing breaks.
  auto* bare = game_object::create("bare")->add_component<canvas_exception>();
  EXPECT_FALSE(bare->check_exception());
}

TEST_F(TransformInputLayoutTest, ScaleAdapterScalesByTheAspectRatio) {
  // This is the reference ratio turned upright, so the scale stays 1.
  engine::screen::set_size(768, 1360);
  auto* same = game_object::create("same")->add_component<scale_exception_p>();
  EXPECT_EQ(same->transform().local_scale(), engine::vec3(1, 1, 1));
  engine::screen::set_size(1080, 1620);
  auto* obj = game_object::create("obj")->add_component<scale_exception_p>();
  // 1.7708 / 1.5 = 1.1806, applied to x and y but not to z.
  EXPECT_NEAR(obj->transform().local_scale().x, 1.1806f, 1e-3f);
  EXPECT_NEAR(obj->transform().local_scale().y, 1.1806f, 1e-3f);
  EXPECT_FLOAT_EQ(obj->transform().local_scale().z, 1.0f);
  // A width of 0 gives no usable ratio, so the check has to refuse it.
  obj->set_resolution(0, 1360);
  EXPECT_FALSE(obj->check_exception());
}

TEST_F(TransformInputLayoutTest, ScrollMappingMovesOnlyItsOwnMaterialWithScaledTime) {
  auto shared = std::make_shared<engine::material>("bg");
  auto* bg = game_object::create("bg");
  bg->add_component<engine::mesh_renderer>()->set_shared_material(shared);
  auto* sm = bg->add_component<scroll_mapping>();
  auto* bare = game_object::create("bare")->add_component<scroll_mapping>();
  a.run_frames(60);
  EXPECT_NEAR(sm->Target_Offset, 0.1f, 1e-4f);
  EXPECT_NEAR(sm->material()->main_texture_offset().x, sm->Target_Offset, 1e-6f);
  // The component scrolls its own material. Moving the shared one would move every other object
  // drawn with it.
  EXPECT_EQ(shared->main_texture_offset(), vec2(0, 0));
  // At time scale 0 the frames still run but must add nothing to the offset.
  a.set_time_scale(0.0f);
  a.run_frames(10);
  EXPECT_NEAR(sm->Target_Offset, 0.1f, 1e-4f);
  // This object has no mesh renderer, so there is no material to take or move.
  EXPECT_FALSE(bare->update_offset());
  EXPECT_FALSE(bare->init_material());
}

}  // namespace
