/*
 * Sets up small scenes of sprites, canvases, rig figures and particles and checks the flat list of
 * draw items built from them: order, corners, colours, clips and labels. No pixels are painted.
 * The list is a snapshot, so tests change an object and call build() again to see the effect.
 * Boxes are placed with y up from the bottom-left corner, while draw items have y down from the
 * top, so on this screen of height 200 a box's top edge is 200 minus its upper side.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/rig/rig_animation.h"
#include "engine/rig/rig_graphic.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/shadow.h"
#include "engine/ui/text.h"
#include "window_fixture.h"

namespace {

using namespace engine;
using window_test::WindowTest;

class FrameBuilderTest : public WindowTest {};

TEST_F(FrameBuilderTest, OrderFollowsLayersOrdersDistanceAndHierarchyWithOverlaysLast) {
  // Made out of their drawing order, so creation order cannot pass for it.
  auto* overlay = make_canvas("overlay", "bg", -5);  // an overlay covers the world whatever its layer
  make_box(overlay, "over", 0, 0, 100, 50);
  make_sprite("front", {0, 0, 0}, "popup");
  auto* cam_canvas = make_canvas("hud", "ui", 0);
  // A camera canvas is sorted among the world's sprites, so its boxes can land between the bg and
  // popup layers; an overlay cannot.
  cam_canvas->get_component<ui::canvas>()->set_render_mode(ui::render_mode::screen_space_camera);
  cam_canvas->get_component<ui::canvas>()->set_world_camera(camera);
  auto* back = make_box(cam_canvas, "back", 0, 0, 400, 200);
  make_box(back, "child", 0, 0, 200, 100);
  make_box(cam_canvas, "sibling", 0, 0, 200, 100);
  auto* nested = make_canvas("nested", "bg", 0, cam_canvas);
  // Overriding takes the nested canvas out of its parent's place in the order: it goes to bg,
  // ahead of the sprites there, instead of being drawn with hud.
  nested->get_component<ui::canvas>()->set_override_sorting(true);
  make_box(nested, "nested", 0, 0, 200, 100);
  make_sprite("far", {0, 0, 5}, "bg", 3);
  make_sprite("near", {0, 0, 1}, "bg", 3);
  make_sprite("low", {0, 0, 0}, "bg", 1);
  // The layer decides first, then the order, then the distance, then the hierarchy. In bg, nested
  // has order 0 and low 1, while far and near share 3, so z 5 is drawn before z 1. The boxes of
  // hud follow in tree order, parent before child.
  EXPECT_EQ(labels(build()),
            (std::vector<std::string>{"nested", "low", "far", "near", "back", "child", "sibling", "front", "over"}));
}

TEST_F(FrameBuilderTest, SpritesAndBoxesStandAtTheirTrueSizeAndPlace) {
  // 100 pixels per world unit; the screen's centre is the world's origin; y grows down.
  auto* sr = make_sprite("hero", {1.0f, 0.5f, 0}, "Default");
  auto* canvas = make_canvas("ui");
  make_box(canvas, "box", 10, 20, 60, 40);
  auto items = build();
  // World (1, 0.5) is 100 pixels right of and 50 above the centre (200, 100), which gives (300,
  // 50). Corner 0 is the top left and corner 2 the bottom right.
  const draw_item* s = labelled(items, "hero");
  ASSERT_TRUE(s);
  EXPECT_FLOAT_EQ(s->quad[0].x, 275.0f);  // top left of a 50 x 50 picture centred at (300, 50)
  EXPECT_FLOAT_EQ(s->quad[0].y, 25.0f);
  EXPECT_FLOAT_EQ(s->quad[2].x, 325.0f);
  EXPECT_FLOAT_EQ(s->quad[2].y, 75.0f);
  const draw_item* b = labelled(items, "box");
  ASSERT_TRUE(b);
  EXPECT_FLOAT_EQ(b->quad[0].x, 10.0f);
  EXPECT_FLOAT_EQ(b->quad[0].y, 140.0f);  // 200 - (20 + 40)
  EXPECT_FLOAT_EQ(b->quad[2].x, 70.0f);
  EXPECT_FLOAT_EQ(b->quad[2].y, 180.0f);

  // The notch that shows where the sprite faces moves to the other side when it flips.
  auto notch_x = [&] {
    for (const auto& it : build()) {
      if (!it.fan.empty()) return it.fan[1].x;
    }
    return 0.0f;
  };
  EXPECT_GT(notch_x(), 325.0f);
  sr->set_flip_x(true);
  EXPECT_LT(notch_x(), 275.0f);
}

TEST_F(FrameBuilderTest, GroupsFadeMasksClipAndHiddenThingsDrawNothing) {
  auto* canvas = make_canvas("ui");
  auto* panel = make_box(canvas, "panel", 0, 0, 200, 100);
  panel->add_component<ui::canvas_group>()->set_alpha(0.5f);
  panel->add_component<ui::rect_mask_2d>();
  auto* inner = make_box(panel, "inner", 100, 50, 200, 100);
  inner->get_component<ui::image>()->set_color(color(1, 1, 1, 0.5f));
  auto items = build();
  const draw_item* p = labelled(items, "panel");
  const draw_item* i = labelled(items, "inner");
  ASSERT_TRUE(p && i);
  // The group's alpha multiplies the image's own: 0.5 * 1 for the panel and 0.5 * 0.5 = 0.25 for
  // the inner box.
  EXPECT_FLOAT_EQ(p->fill.a, 0.5f);
  // A mask clips what is below it in the hierarchy, not the graphic on its own object.
  EXPECT_FALSE(p->clipped);
  EXPECT_FLOAT_EQ(i->fill.a, 0.25f);
  ASSERT_TRUE(i->clipped);  // only the panel's rectangle shows
  // The inner box sticks out of the panel to the right and above. The clip is the panel in window
  // space, with its top at 200 - 100 = 100.
  EXPECT_EQ(i->clip, rect(0, 100, 200, 100));

  // Zero alpha drops the items from the list altogether, the children's included, rather than
  // leaving invisible ones.
  panel->get_component<ui::canvas_group>()->set_alpha(0.0f);
  EXPECT_TRUE(labels(build()).empty());
  panel->get_component<ui::canvas_group>()->set_alpha(1.0f);
  inner->set_active(false);
  EXPECT_EQ(labels(build()), (std::vector<std::string>{"panel"}));
  canvas->get_component<ui::canvas>()->set_enabled(false);
  EXPECT_TRUE(labels(build()).empty());
  // A UI graphic outside every canvas is not drawn either.
  make_box(nullptr, "loose", 0, 0, 100, 50);
  EXPECT_TRUE(labels(build()).empty());
}

TEST_F(FrameBuilderTest, ImageTypesFillSliceAndTile) {
  auto* canvas = make_canvas("ui");
  auto* box = make_box(canvas, "gauge", 0, 0, 200, 100);
  auto* img = box->get_component<ui::image>();
  // Returns a copy because the list from build() is gone once the loop ends; an empty item comes
  // back if the gauge is not drawn.
  auto only_shape = [&] {
    for (const auto& it : build()) {
      if (it.kind == draw_kind::shape && it.label == "gauge") return it;
    }
    return draw_item{};
  };
  img->set_type(ui::image_type::filled);
  img->set_fill_method(ui::fill_method::horizontal);
  // A quarter of the 200 wide box is 50 pixels: 0 to 50 from the left, 150 to 200 from the right.
  img->set_fill_amount(0.25f);
  EXPECT_FLOAT_EQ(only_shape().quad[0].x, 0.0f);
  EXPECT_FLOAT_EQ(only_shape().quad[1].x, 50.0f);
  img->set_fill_origin(1);  // from the right
  EXPECT_FLOAT_EQ(only_shape().quad[0].x, 150.0f);
  EXPECT_FLOAT_EQ(only_shape().quad[1].x, 200.0f);
  img->set_fill_method(ui::fill_method::vertical);
  img->set_fill_origin(0);  // from the bottom: the top edge comes down
  // A quarter of the height is 25, measured up from the bottom edge at 200.
  EXPECT_FLOAT_EQ(only_shape().quad[0].y, 175.0f);
  img->set_fill_method(ui::fill_method::radial360);
  img->set_fill_amount(0.5f);
  const draw_item half = only_shape();
  ASSERT_GE(half.fan.size(), 3u);
  EXPECT_FLOAT_EQ(half.fan[0].x, 100.0f);  // the centre first
  for (std::size_t k = 1; k < half.fan.size(); ++k)
    EXPECT_LE(half.fan[k].x, 100.001f);  // clockwise from the bottom: the left half
  img->set_fill_amount(0.0f);
  EXPECT_TRUE(labels(build()).empty());

  img->set_type(ui::image_type::sliced);
  auto items = build();
  ASSERT_EQ(items.size(), 2u);  // the frame, then the centre inside it
  EXPECT_GT(items[1].quad[0].x, items[0].quad[0].x);
  EXPECT_LT(items[0].fill.r + items[0].fill.g + items[0].fill.b, items[1].fill.r + items[1].fill.g + items[1].fill.b);

  sprites::add(sprite("tile", {50, 50}, 100.0f));
  img->set_sprite("tile");
  img->set_type(ui::image_type::tiled);
  items = build();
  // The 50 x 50 tile fits 4 x 2 times into the 200 x 100 box. That leaves three upright lines and
  // one level line between tiles, at two points each: 8.
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1].kind, draw_kind::lines);
  EXPECT_EQ(items[1].points.size(), 2u * (3 + 1));  // three inner columns, one inner row
}

TEST_F(FrameBuilderTest, TextsScaleWithTheCanvasAndCarryRunsAndShadows) {
  auto* canvas = make_canvas("ui");
  auto* scaler = canvas->add_component<ui::canvas_scaler>();
  scaler->set_ui_scale_mode(ui::scale_mode::constant_pixel_size);
  scaler->set_scale_factor(2.0f);
  auto* obj = make_box(canvas, "label", 0, 0, 100, 40, false);
  // make_box puts an image on the object; with it gone, the text and its shadow are the two items
  // left.
  obj->get_component<ui::image>()->destroy();
  auto* t = obj->add_component<ui::text>();
  t->set_text("HP <color=#FF0000>10</color>");
  t->set_font_size(12);
  t->set_alignment(ui::text_anchor::middle_center);
  obj->add_component<ui::shadow>()->set_effect_distance({2, -2});
  auto items = build();
  ASSERT_EQ(items.size(), 2u);
  // The shadow comes first in the list so that the text covers it.
  const draw_item& shadow = items[0];
  const draw_item& text = items[1];
  EXPECT_EQ(text.kind, draw_kind::text);
  // Font size 12 times the canvas scale of 2.
  EXPECT_FLOAT_EQ(text.font_px, 24.0f);
  ASSERT_EQ(text.runs.size(), 2u);
  EXPECT_EQ(text.runs[1].text, "10");
  EXPECT_FALSE(text.plain_color);
  EXPECT_TRUE(shadow.plain_color);
  EXPECT_FLOAT_EQ(shadow.quad[0].x - text.quad[0].x, 4.0f);  // 2 canvas units at scale 2
  EXPECT_FLOAT_EQ(shadow.quad[0].y - text.quad[0].y, 4.0f);  // down on screen
}

TEST_F(FrameBuilderTest, RigFiguresNameTheirAnimationAndFaceTheirWay) {
  auto* unit = game_object::create("unit");
  auto* rig = unit->add_component<rig_animation>("knight");
  rig->state()->set_animation(0, "attack", true);
  // The label is the rig's name, a line break and the animation's name, so the figure is found by
  // its animation. An empty item means that nothing was drawn, which the transparent case relies
  // on.
  auto figure = [&]() -> draw_item {
    for (const auto& it : build()) {
      if (it.label.find("attack") != std::string::npos) return it;
    }
    return {};
  };
  draw_item f = figure();
  EXPECT_EQ(f.label, "knight\nattack");
  const float right = std::max(f.quad[0].x, f.quad[1].x);
  EXPECT_FLOAT_EQ(right, 240.0f);  // past the bullet bone, 0.3 units right of the centre
  rig->skeleton()->set_scale_x(-1.0f);
  f = figure();
  // Turning round mirrors the figure about the centre at 200: 200 + 40 becomes 200 - 40. Taking
  // the smaller of two corners keeps the check independent of which one the flip puts first.
  EXPECT_FLOAT_EQ(std::min(f.quad[0].x, f.quad[1].x), 160.0f);
  rig->skeleton()->set_color(color(1, 1, 1, 0));
  EXPECT_EQ(figure().label, "");  // fully transparent: nothing drawn

  auto* canvas = make_canvas("ui");
  auto* slot = make_box(canvas, "slot", 100, 50, 100, 100, false);
  slot->get_component<ui::image>()->destroy();
  slot->add_component<rig_graphic>("archer")->state()->set_animation(0, "idle", true);
  // The rig's bones lie fractions of a unit apart, so on a canvas measured in pixels it is scaled
  // up by 100.
  slot->transform().set_local_scale({100, 100, 1});
  bool seen = false;
  for (const auto& it : build()) seen = seen || it.label == "archer\nidle";
  EXPECT_TRUE(seen);
}

TEST_F(FrameBuilderTest, ParticlesArePointsWhileAlive) {
  auto* fx = game_object::create("sparks");
  auto* ps = fx->add_component<particle_system>();
  ps->set_loop(false);
  ps->set_duration(0.5f);
  ps->set_start_lifetime(0.5f);
  ps->play();
  // Adds up the points over all items, so the count does not depend on how the particles are split
  // among them.
  auto points = [&] {
    std::size_t n = 0;
    for (const auto& it : build()) {
      if (it.kind == draw_kind::points) n += it.points.size();
    }
    return n;
  };
  EXPECT_EQ(points(), 12u);
  // Clearing also removes the particles already alive, so the count falls to zero without waiting
  // for their lifetime to run out.
  ps->stop(true, particle_system::stop_behavior::stop_emitting_and_clear);
  EXPECT_EQ(points(), 0u);
}

}  // namespace
