#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

using namespace engine;
using namespace engine::ui;

class RectTransformTest : public ::testing::Test {
 protected:
  void TearDown() override { screen::reset(); }
  app a;
};

TEST_F(RectTransformTest, StretchedChildFollowsTheParentAndCornersAreInScreenPixels) {
  screen::set_size(1360, 768);
  auto* root = game_object::create("canvas");
  auto* cv = root->add_component<canvas>();
  cv->refresh_placement();
  auto* panel = game_object::create("panel", root);
  auto& rt = rect_transform::of(*panel);
  rt.set_anchors({0, 0}, {1, 1});
  rt.set_size_delta({-20, -20});  // 10 px margin on each side
  rt.set_anchored_position({0, 0});
  const rect w = rt.world_rect();
  EXPECT_FLOAT_EQ(w.x_min(), 10.0f);
  EXPECT_FLOAT_EQ(w.y_min(), 10.0f);
  EXPECT_FLOAT_EQ(w.x_max(), 1350.0f);
  EXPECT_FLOAT_EQ(w.y_max(), 758.0f);

  // A corner-anchored box: anchored position is measured from the parent's bottom left.
  auto* box = game_object::create("box", panel);
  auto& b = rect_transform::of(*box);
  b.set_anchors({0, 0}, {0, 0});
  b.set_pivot({0, 0});
  b.set_size_delta({100, 50});
  b.set_anchored_position({5, 5});
  EXPECT_EQ(b.world_rect(), rect(15, 15, 100, 50));
  EXPECT_EQ(b.anchored_position(), vec2(5, 5));
  // Moving the transform (as a tween does) moves the anchored position with it.
  box->transform().translate({10, 0, 0});
  EXPECT_EQ(b.anchored_position(), vec2(15, 5));
  // Re-pivoting keeps the box on screen.
  b.set_pivot({0.5f, 0.5f});
  EXPECT_EQ(b.world_rect(), rect(25, 15, 100, 50));
}

TEST_F(RectTransformTest, ScalerShrinksTheCanvasToTheReferenceResolution) {
  screen::set_size(2720, 1536);
  auto* root = game_object::create("canvas");
  auto* cv = root->add_component<canvas>();
  auto* sc = root->add_component<canvas_scaler>();
  sc->set_reference_resolution({1360, 768});
  cv->refresh_placement();
  EXPECT_FLOAT_EQ(cv->scale_factor(), 2.0f);
  EXPECT_EQ(rect_transform::of(*root).size(), vec2(1360, 768));
  auto* img = game_object::create("img", root)->add_component<image>();
  img->rect().set_size_delta({100, 100});
  EXPECT_EQ(img->rect().world_rect(), rect(1260, 668, 200, 200));
  // Matching height on a wider screen scales by the height ratio only.
  screen::set_size(4000, 1536);
  sc->set_match_width_or_height(1.0f);
  EXPECT_FLOAT_EQ(sc->computed_scale_factor(), 2.0f);
  // Expand takes the smaller ratio whichever side it is, so the reference rectangle stays whole.
  sc->set_match_mode(screen_match_mode::expand);
  EXPECT_FLOAT_EQ(sc->computed_scale_factor(), 2.0f);
  screen::set_size(1000, 560);
  cv->refresh_placement();
  EXPECT_FLOAT_EQ(sc->computed_scale_factor(), 560.0f / 768.0f);
  EXPECT_GE(rect_transform::of(*root).size().x, 1360.0f);
  EXPECT_FLOAT_EQ(rect_transform::of(*root).size().y, 768.0f);
  screen::set_size(680, 768);
  EXPECT_FLOAT_EQ(sc->computed_scale_factor(), 0.5f);
}

// A still canvas keeps its placement from frame to frame, and whatever it depends on (the
// screen, its scaler's settings, a parent, a hand that moved it) places it again.
TEST_F(RectTransformTest, CanvasIsPlacedAgainWhenWhatItDependsOnChanges) {
  screen::set_size(1360, 768);
  auto* holder = game_object::create("holder");
  auto* root = game_object::create("canvas", holder);
  root->add_component<canvas>();
  auto* sc = root->add_component<canvas_scaler>();
  sc->set_reference_resolution({1360, 768});
  auto& rt = rect_transform::of(*root);
  a.step();
  EXPECT_EQ(rt.size(), vec2(1360, 768));
  EXPECT_EQ(root->transform().position(), vec3(680, 384, 0));
  screen::set_size(2720, 1536);
  a.step();
  EXPECT_EQ(rt.size(), vec2(1360, 768)) << "the scaler doubled";
  EXPECT_EQ(root->transform().local_scale(), vec3(2, 2, 1));
  EXPECT_EQ(root->transform().position(), vec3(1360, 768, 0));
  sc->set_reference_resolution({2720, 1536});
  a.step();
  EXPECT_EQ(rt.size(), vec2(2720, 1536));
  holder->transform().translate({50, 0, 0});
  root->transform().set_local_scale({3, 3, 3});
  rt.set_size_delta({10, 10});
  a.step();
  EXPECT_EQ(root->transform().position(), vec3(1360, 768, 0)) << "the parent moved";
  EXPECT_EQ(root->transform().local_scale(), vec3(1, 1, 1));
  EXPECT_EQ(rt.size(), vec2(2720, 1536));
}

TEST_F(RectTransformTest, ScreenPointsConvertThroughTheScaledCanvas) {
  screen::set_size(2720, 1536);
  auto* root = game_object::create("canvas");
  root->add_component<canvas>();
  root->add_component<canvas_scaler>()->set_reference_resolution({1360, 768});
  auto* box = game_object::create("box", root);
  auto& b = rect_transform::of(*box);
  b.set_anchored_position({100, 50});
  vec2 local;
  ASSERT_TRUE(b.screen_point_to_local({1360 + 200 + 20, 768 + 100 + 10}, local));
  EXPECT_EQ(local, vec2(10, 5));
  vec2 back;
  ASSERT_TRUE(b.local_point_to_screen(local, back));
  EXPECT_EQ(back, vec2(1580, 878));
  auto* loose = game_object::create("loose");
  EXPECT_FALSE(rect_transform::of(*loose).screen_point_to_local({0, 0}, local));
}

TEST_F(RectTransformTest, BestFitPicksTheLargestSizeThatFits) {
  auto* t = game_object::create("t")->add_component<text>();
  t->rect().set_size_delta({100, 30});
  t->set_text("<color=#FF0000>abcde</color>");  // five characters: width 2.5 x size
  t->set_font_size(50);
  EXPECT_EQ(t->drawn_font_size(), 50);  // best fit off: the set size
  t->set_best_fit(true);
  t->set_best_fit_range(10, 60);
  EXPECT_EQ(t->drawn_font_size(), 30);  // 40 would need 100 x 40
  t->set_text("a much longer line than the box can hold");
  EXPECT_EQ(t->drawn_font_size(), 10);  // nothing fits: the minimum
  t->set_text("two\nlines");
  EXPECT_EQ(t->drawn_font_size(), 15);
  t->rect().set_size_delta({100, 100});
  t->set_text("abc");
  EXPECT_EQ(t->drawn_font_size(), 60);                  // the maximum
  t->set_text("\xEB\x8B\x89\xEB\x84\xA4\xEC\x9E\x84");  // three Hangul syllables: as wide as six letters
  EXPECT_EQ(t->drawn_font_size(), 33);
}

TEST_F(RectTransformTest, ImageFillAmountIsClampedAndNaNIgnored) {
  auto* img = game_object::create("img")->add_component<image>();
  for (auto [in, out] : {std::pair{-1.0f, 0.0f}, {0.4f, 0.4f}, {2.0f, 1.0f}}) {
    img->set_fill_amount(in);
    EXPECT_FLOAT_EQ(img->fill_amount(), out);
  }
  img->set_fill_amount(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(img->fill_amount(), 1.0f);
  img->set_sprite("missing-icon");
  EXPECT_TRUE(img->get_sprite()->is_placeholder());
  img->set_native_size();
  EXPECT_EQ(img->rect().size(), vec2(64, 64));
}

}  // namespace
