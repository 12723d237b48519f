/*
 * Draws scenes into an offscreen view and reads the pixels back, which covers the way from game
 * objects to painted colours. The tests count pixels of a colour or sample single points instead
 * of comparing with stored pictures, so glyph shapes may differ a little. The captured image is
 * 400 by 200 with its origin at the top left, while boxes are placed from the bottom left.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/text.h"
#include "engine/window/font_set.h"
#include "engine/window/offscreen_view.h"
#include "window_fixture.h"

namespace {

using namespace engine;
using window_test::WindowTest;

// Pixels of a window-space rectangle (top left origin) that `pred` accepts.
template <class Pred>
int count(const rgba_image& img, int x0, int y0, int x1, int y1, Pred pred) {
  int n = 0;
  // The right and bottom bounds are exclusive, so neighbouring rectangles such as 0 to 200 and 200
  // to 400 share no pixel.
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const std::uint8_t* p = img.at(x, y);
      if (pred(p[0], p[1], p[2])) ++n;
    }
  }
  return n;
}

class PainterTest : public WindowTest {
 protected:
  // Destroys the image that make_box adds, so the box's pixels come from glyphs alone.
  ui::text* make_text(game_object* canvas, const std::string& s, float x, float y, float w, float h) {
    auto* obj = make_box(canvas, "text", x, y, w, h, false);
    obj->get_component<ui::image>()->destroy();
    auto* t = obj->add_component<ui::text>();
    t->set_text(s);
    t->set_font_size(28);
    return t;
  }
  offscreen_view view;
};

TEST_F(PainterTest, TheFontWritesLatinAndHangul) {
  const std::string path = font_set::find_font();
  ASSERT_FALSE(path.empty()) << "no font: scripts/setup installs fonts-nanum";
  ASSERT_EQ(TTF_Init(), 0);
  {
    // The font set has its own block so that it is gone before TTF_Quit shuts the library down.
    font_set fonts(path);
    _TTF_Font* f = fonts.get(20, ui::font_style::normal);
    ASSERT_TRUE(f);
    EXPECT_TRUE(TTF_GlyphIsProvided32(f, U'A'));
    EXPECT_TRUE(TTF_GlyphIsProvided32(f, U'\uD55C')) << path << " has no Hangul";
  }
  TTF_Quit();
}

TEST_F(PainterTest, TextsLeaveGlyphPixelsInTheirRunsColours) {
  auto* canvas = make_canvas("ui");
  // A box at y 100 with height 100 reaches the top of the screen, which is rows 0 to 99 of the
  // image.
  make_text(canvas, "Hello 한글", 0, 100, 200, 100);
  make_text(canvas, "<color=#FF0000>RED</color>", 200, 100, 200, 100);
  ASSERT_TRUE(view.draw(a));
  const rgba_image img = view.capture();
  ASSERT_EQ(img.width, 400);
  ASSERT_EQ(img.height, 200);
  // The upper half holds the texts (on black); the lower half stays empty.
  EXPECT_GT(count(img, 0, 0, 200, 100, [](int r, int g, int b) { return r > 128 && g > 128 && b > 128; }), 100);
  EXPECT_GT(count(img, 200, 0, 400, 100, [](int r, int g, int b) { return r > 128 && g < 60 && b < 60; }), 60);
  EXPECT_EQ(count(img, 0, 100, 400, 200, [](int r, int g, int b) { return r + g + b > 0; }), 0);
  EXPECT_GT(view.get_painter()->cached_strings(), 0u);
}

TEST_F(PainterTest, TextsThatChangeEveryFrameDoNotPileUp) {
  // Twenty counters ticking for 150 frames: 3,000 strings, each drawn once.
  auto* canvas = make_canvas("ui");
  std::vector<ui::text*> counters;
  for (int k = 0; k < 20; ++k)
    counters.push_back(
        make_text(canvas, "", static_cast<float>(k % 4) * 100.0f, static_cast<float>(k / 4) * 40.0f, 100, 40));
  for (int frame = 0; frame < 150; ++frame) {
    // Multiplying by 100 keeps the 20 counters of different frames apart: 0 to 19, then 100 to
    // 119, so no string comes twice.
    for (std::size_t k = 0; k < counters.size(); ++k)
      counters[k]->set_text(std::to_string(frame * 100 + static_cast<int>(k)));
    ASSERT_TRUE(view.draw(a));
  }
  // Far fewer than the 3,000 strings drawn, so old entries must have been dropped; the lower bound
  // shows that strings are still cached at all.
  EXPECT_LE(view.get_painter()->cached_strings(), 2049u);
  EXPECT_GE(view.get_painter()->cached_strings(), 1u);
}

TEST_F(PainterTest, MasksClipPixelsAndLaterThingsCoverEarlierOnes) {
  auto* canvas = make_canvas("ui");
  auto* mask = make_box(canvas, "viewport", 0, 0, 100, 100, false);
  mask->get_component<ui::image>()->set_color(color(0, 0, 0, 0));  // an invisible mask
  mask->add_component<ui::rect_mask_2d>();
  // The content is as large as the screen, so it is the mask alone that limits it.
  auto* big = make_box(mask, "content", 0, 0, 400, 200, false);
  big->get_component<ui::image>()->set_color(color(0, 0, 1, 1));
  auto* cover = make_box(canvas, "cover", 50, 50, 20, 20, false);
  cover->get_component<ui::image>()->set_color(color(0, 1, 0, 1));
  ASSERT_TRUE(view.draw(a));
  const rgba_image img = view.capture();
  // True when the given channel is the single one above zero; -1 matches no channel and so asks
  // for black.
  auto only = [&](int x, int y, int channel) {
    const std::uint8_t* p = img.at(x, y);
    for (int c = 0; c < 3; ++c) {
      if ((c == channel) != (p[c] > 0)) return false;
    }
    return true;
  };
  EXPECT_TRUE(only(150, 50, -1));  // outside the mask: background
  EXPECT_TRUE(only(20, 180, 2));   // inside: the content, blue times its placeholder colour
  // The cover spans x 50 to 70 and rows 130 to 150, so this is its centre, where the blue content
  // lies too.
  EXPECT_TRUE(only(60, 140, 1));   // the cover, drawn after it, over it
}

TEST_F(PainterTest, WorldSpritesAreFilledAtTheirPlace) {
  make_sprite("rock", {0, 0, 0}, "Default");
  ASSERT_TRUE(view.draw(a));
  const rgba_image img = view.capture();
  EXPECT_GT(img.at(200, 100)[0] + img.at(200, 100)[1] + img.at(200, 100)[2], 0);  // the 50 x 50 box at the centre
  // The box covers rows 75 to 125, so row 60 is above it and stays black.
  EXPECT_EQ(img.at(200, 60)[0] + img.at(200, 60)[1] + img.at(200, 60)[2], 0);
}

}  // namespace
