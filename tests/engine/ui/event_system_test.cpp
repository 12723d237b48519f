#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/finger.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using namespace engine;
using namespace engine::ui;
using ui_test::UiTest;

std::vector<std::string> names_of(const std::vector<raycast_result>& hits) {
  std::vector<std::string> out;
  for (const auto& h : hits) out.push_back(h.game_obj->name());
  return out;
}

class RaycastTest : public UiTest {};

TEST_F(RaycastTest, TopMostFirstAcrossOverlappingCanvasesAndWithinOne) {
  // Made in the opposite order of their sorting, so creation order cannot pass for draw order.
  auto* popup = make_canvas("popup_canvas", "popup", 0);
  auto* hud_high = make_canvas("hud_high", "ui", 5);
  auto* hud = make_canvas("hud", "ui", 0);
  make_box(popup, "popup_box", 100, 100, 200, 200);
  make_box(hud_high, "hud_high_box", 100, 100, 200, 200);
  auto* back = make_box(hud, "back", 0, 0, 500, 500);
  make_box(back, "child_of_back", 100, 100, 50, 50);  // a child draws over its parent
  make_box(hud, "later_sibling", 100, 100, 50, 50);   // a later sibling over both
  auto& es = ensure_event_system();
  EXPECT_EQ(names_of(es.raycast_all({120, 120})),
            (std::vector<std::string>{"popup_box", "hud_high_box", "later_sibling", "child_of_back", "back"}));
  EXPECT_EQ(names_of(es.raycast_all({400, 400})), (std::vector<std::string>{"back"}));
  EXPECT_TRUE(es.raycast_all({900, 450}).empty());
}

TEST_F(RaycastTest, NestedCanvasInterleavesUnlessItOverridesSorting) {
  auto* root = make_canvas("root", "ui", 0);
  auto* nested = make_canvas("nested", "ui", 0, root);
  rect_transform::of(*nested).set_anchors({0, 0}, {1, 1});
  rect_transform::of(*nested).set_size_delta({0, 0});
  make_box(nested, "in_nested", 0, 0, 100, 100);
  make_box(root, "after_nested", 0, 0, 100, 100);
  auto& es = ensure_event_system();
  EXPECT_EQ(names_of(es.raycast_all({50, 50})), (std::vector<std::string>{"after_nested", "in_nested"}));
  auto* cv = nested->get_component<canvas>();
  cv->set_override_sorting(true);
  cv->set_sorting_layer_name("popup");
  EXPECT_EQ(names_of(es.raycast_all({50, 50})), (std::vector<std::string>{"in_nested", "after_nested"}));
}

TEST_F(RaycastTest, WhatTheHitTestSkips) {
  auto* c = make_canvas("c");
  auto* off_target = make_box(c, "not_target", 0, 0, 100, 100);
  off_target->get_component<image>()->set_raycast_target(false);
  auto* hidden = make_box(c, "inactive", 0, 0, 100, 100);
  hidden->set_active(false);
  auto* disabled = make_box(c, "disabled", 0, 0, 100, 100);
  disabled->get_component<image>()->set_enabled(false);
  auto* group = make_box(c, "group", 0, 0, 100, 100);
  group->add_component<canvas_group>()->set_blocks_raycasts(false);
  make_box(group, "under_group", 0, 0, 100, 100);
  auto* mask = make_box(c, "mask", 0, 0, 100, 100);
  mask->get_component<image>()->set_raycast_target(false);
  mask->add_component<rect_mask_2d>();
  make_box(mask, "clipped", 150, 0, 100, 100);  // outside its mask
  auto* kept = make_box(c, "kept", 0, 0, 300, 100);
  auto& es = ensure_event_system();
  EXPECT_EQ(names_of(es.raycast_all({50, 50})), (std::vector<std::string>{"kept"}));
  EXPECT_EQ(names_of(es.raycast_all({200, 50})), (std::vector<std::string>{"kept"}));
  kept->destroy();
  EXPECT_TRUE(es.raycast_all({50, 50}).empty());
  // A canvas without a hit test of its own is invisible to the pointer.
  auto* plain = game_object::create("plain");
  plain->add_component<canvas>();
  make_box(plain, "no_raycaster", 0, 0, 100, 100);
  EXPECT_TRUE(es.raycast_all({50, 50}).empty());
}

TEST_F(RaycastTest, WorldSpaceCanvasIsHitThroughTheMainCamera) {
  auto* cam_go = game_object::create("cam");
  cam_go->set_tag("MainCamera");
  auto* cam = cam_go->add_component<camera>();
  cam->set_orthographic_size(5);  // 20 x 10 world units over 1000 x 500 pixels
  auto* world = make_canvas("world");
  world->get_component<canvas>()->set_render_mode(render_mode::world_space);
  auto& rt = rect_transform::of(*world);
  rt.set_size_delta({2, 2});
  world->transform().set_position({5, 0, 0});
  make_box(world, "plate", 0, 0, 1, 1);  // its parent's bottom left is (-1, -1) from the centre
  auto& es = ensure_event_system();
  // World (4.5, -0.5) is pixel (725, 225).
  EXPECT_EQ(names_of(es.raycast_all({725, 225})), (std::vector<std::string>{"plate"}));
  EXPECT_TRUE(es.raycast_all({500, 250}).empty());
  EXPECT_NEAR(screen_point_of(*world).x, 750.0f, 1e-3f);
}

TEST_F(RaycastTest, CameraCanvasFillsItsCameraViewInWorldUnits) {
  auto* cam_go = game_object::create("ui_cam");
  auto* cam = cam_go->add_component<camera>();
  cam->set_orthographic_size(5);  // 20 x 10 world units over 1000 x 500 pixels
  cam_go->transform().set_position({100, 0, -10});
  auto* c = make_canvas("c");
  auto* cv = c->get_component<canvas>();
  cv->set_render_mode(render_mode::screen_space_camera);
  make_box(c, "corner", 0, 0, 100, 100);  // anchored to the bottom left: pixels (0..100, 0..100)
  auto& es = ensure_event_system();
  EXPECT_EQ(names_of(es.raycast_all({50, 50})), (std::vector<std::string>{"corner"}));  // no camera yet: overlay
  cv->set_world_camera(cam);
  EXPECT_EQ(names_of(es.raycast_all({50, 50})), (std::vector<std::string>{"corner"}));
  EXPECT_TRUE(es.raycast_all({150, 50}).empty());
  const rect w = rect_transform::of(c->transform().child(0)->game_obj()).world_rect();
  EXPECT_NEAR(w.x_min(), 90.0f, 1e-4f);  // the camera's left edge
  EXPECT_NEAR(w.width, 2.0f, 1e-4f);     // 100 pixels of 1000 across 20 units
  EXPECT_NEAR(screen_point_of(c->transform().child(0)->game_obj()).x, 50.0f, 1e-3f);
}

class ClickTest : public UiTest {
 protected:
  button* make_button(game_object* parent, const std::string& name, float x, float y, int* counter) {
    auto* go = make_box(parent, name, x, y, 100, 50);
    auto* b = go->add_component<button>();
    b->on_click().add([counter] { ++*counter; });
    return b;
  }
};

TEST_F(ClickTest, ClickNeedsPressAndReleaseOnTheSameHandler) {
  auto* c = make_canvas("c");
  int ok = 0, cancel = 0;
  auto* b_ok = make_button(c, "ok", 0, 0, &ok);
  auto* b_cancel = make_button(c, "cancel", 300, 0, &cancel);
  auto* label = make_box(&b_ok->game_obj(), "label", 10, 10, 20, 20);  // a child without handlers
  EXPECT_TRUE(ui::click(label));  // the click bubbles up to the button
  EXPECT_EQ(ok, 1);
  // Press on one, slide off onto the other, release: nobody is clicked.
  EXPECT_TRUE(ui::press(&b_ok->game_obj()));
  EXPECT_TRUE(b_ok->is_pressed());
  EXPECT_FALSE(ui::release(&b_cancel->game_obj()));
  EXPECT_FALSE(b_ok->is_pressed());
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(cancel, 0);
  // Press outside everything and release on a button: no click either.
  ui::press_at({900, 450});
  EXPECT_FALSE(ui::release(&b_cancel->game_obj()));
  EXPECT_EQ(cancel, 0);
}

TEST_F(ClickTest, DisabledButtonSwallowsTheClickAndShowsItsDisabledTint) {
  auto* c = make_canvas("c");
  int below = 0, top = 0;
  make_button(c, "below", 0, 0, &below);
  auto* b = make_button(c, "top", 0, 0, &top);
  b->set_interactable(false);
  ui::click(&b->game_obj());
  EXPECT_EQ(top, 0);
  EXPECT_EQ(below, 0);  // the click does not fall through to what lies under it
  EXPECT_EQ(b->current_state(), selection_state::disabled);
  EXPECT_EQ(b->target_graphic()->tint(), b->colors().disabled_color);
  EXPECT_FALSE(b->press());
  // A canvas group that turns interaction off disables every button below it.
  b->set_interactable(true);
  c->add_component<canvas_group>()->set_interactable(false);
  ui::click(&b->game_obj());
  EXPECT_EQ(top, 0);
}

TEST_F(ClickTest, DragInsideAScrollViewTakesTheClickAwayButATapKeepsIt) {
  auto* c = make_canvas("c");
  auto* view = make_box(c, "view", 0, 0, 400, 400);
  auto* sr = view->add_component<scroll_rect>();
  auto* content = make_box(view, "content", 0, 0, 400, 1000);
  sr->set_content(&rect_transform::of(*content));
  sr->set_horizontal(false);
  int row = 0;
  auto* b = make_button(content, "row", 0, 100, &row);
  // Under the drag threshold: still a click.
  ui::press(&b->game_obj());
  ui::move_to(ui::screen_point_of(b->game_obj()) + vec2{0, 5});
  EXPECT_TRUE(ui::release());
  EXPECT_EQ(row, 1);
  // A real drag: the scroll view moves the content and the button hears no click.
  EXPECT_TRUE(ui::drag(&b->game_obj(), {0, 60}));
  EXPECT_EQ(row, 1);
  EXPECT_FALSE(b->is_pressed());
  EXPECT_GT(rect_transform::of(*content).anchored_position().y, 0.0f);
}

TEST_F(ClickTest, ListenerDestroyingItsButtonIsSafe) {
  auto* c = make_canvas("c");
  auto* go = make_box(c, "close", 0, 0, 100, 100);
  auto* b = go->add_component<button>();
  int calls = 0;
  b->on_click().add([go, &calls] {
    ++calls;
    go->destroy();
  });
  b->on_click().add([&calls] { ++calls; });  // the list as it stood still runs
  EXPECT_TRUE(ui::click(go));
  EXPECT_EQ(calls, 2);
  a.step();
  EXPECT_FALSE(ui::click_at({50, 50}));
}

TEST_F(ClickTest, PerFrameInputFeedsTheEventSystemOnce) {
  auto* c = make_canvas("c");
  int n = 0;
  make_button(c, "b", 0, 0, &n);
  ensure_event_system();
  input::set_pointer({50, 25}, true);
  a.step();
  a.step();  // no change: no second press
  input::set_pointer({50, 25}, false);
  a.step();
  EXPECT_EQ(n, 1);
  // A finger already down when a new event system starts (a scene loaded under it) is no press.
  ui::event_system::current()->game_obj().destroy();
  input::set_pointer({50, 25}, true);
  game_object::create("es2")->add_component<event_system>();
  a.step();
  input::set_pointer({50, 25}, false);
  a.step();
  EXPECT_EQ(n, 1);
}

}  // namespace
