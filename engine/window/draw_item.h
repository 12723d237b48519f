// One thing the window draws, in window pixels (origin at the top left, y down), as the frame
// builder lists them back to front: a filled shape (a quad or a polygon fan, with an optional
// rim and a centred label), a text block, points or line segments, each optionally clipped.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/rect.h"
#include "engine/core/vec2.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"

namespace engine {

enum class draw_kind { shape, text, points, lines };

struct draw_item {
  draw_kind kind = draw_kind::shape;

  // shape: the quad's corners (top left, top right, bottom right, bottom left before any
  // rotation), or the polygon fan (first point the centre) when `fan` is not empty. text: the
  // block's box.
  std::array<vec2, 4> quad{};
  std::vector<vec2> fan;
  color fill = color::clear();
  color edge = color::clear();  // a one-pixel rim along the quad
  std::string label;            // centred over the quad; lines split at '\n'
  float label_px = 0.0f;
  color label_color = color::white();

  // text
  std::vector<ui::rich_text::run> runs;
  color text_color = color::white();
  bool plain_color = false;  // shadows and outlines ignore the runs' colours
  float font_px = 0.0f;
  float unit_px = 1.0f;  // pixels per canvas unit, for the runs' <size=N>
  ui::text_anchor alignment = ui::text_anchor::upper_left;
  ui::font_style style = ui::font_style::normal;
  float line_spacing = 1.0f;

  // points (centres, point_px wide) and lines (pairs of end points, point_px thick), in `fill`
  std::vector<vec2> points;
  float point_px = 0.0f;

  bool clipped = false;
  rect clip{};  // pixels, top left origin, when clipped
};

}  // namespace engine
