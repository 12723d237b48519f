// Draws the frame builder's list on an SDL renderer (a window's, or a software one over a
// picture in memory): shapes as batched triangles, points and lines as small quads, texts and
// labels from a cache of rendered strings (white, tinted at each draw), each with its clip.
// Texts wrap at spaces (at any character inside a word too long for its box), follow the
// rich-text runs' colours, sizes and styles, and align in their box; without a font file they
// are drawn as bars so the layout still shows. The renderer stays the caller's and must
// outlive the painter.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/window/draw_item.h"
#include "engine/window/font_set.h"

namespace engine {

class painter {
 public:
  explicit painter(SDL_Renderer* target);
  ~painter();
  painter(const painter&) = delete;
  painter& operator=(const painter&) = delete;

  // Clears to the background and draws the items in order (nothing is presented).
  void draw(const std::vector<draw_item>& items, color background);

  bool has_font() const { return fonts_->usable(); }
  const std::string& font_path() const { return fonts_->path(); }
  // Rendered strings held for reuse (bounded: see painter.cpp).
  std::size_t cached_strings() const { return strings_.size(); }

 private:
  struct cached_string {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    std::int64_t used = 0;
  };
  struct segment {
    std::string text;
    int px = 0;
    ui::font_style style = ui::font_style::normal;
    color tint;
    float width = 0.0f;
  };
  struct line {
    std::vector<segment> segments;
    float width = 0.0f;
    float height = 0.0f;
  };

  // Whether a quad is an axis-aligned rectangle (corners in the builder's order).
  static bool upright(const std::array<vec2, 4>& q);
  void quad(const std::array<vec2, 4>& q, color c);
  // The one-pixel outline of an upright rectangle, in one call.
  void rim(const std::array<vec2, 4>& q, color c);
  void fan(const std::vector<vec2>& points, color c);
  void thick_line(vec2 a, vec2 b, float width, color c);
  void flush();
  // Starts a new batch when the opacity of what comes next differs from the batch's.
  void batch_opacity(bool opaque);
  bool apply_clip(const draw_item& it);
  void draw_text(const draw_item& it);
  void draw_label(const draw_item& it);
  void blit(const cached_string& s, float x, float y, color tint);
  const cached_string* rendered(const std::string& text, int px, ui::font_style style);
  float measure(const std::string& text, int px, ui::font_style style);
  int line_height(int px, ui::font_style style);
  void layout(const draw_item& it, float box_width, std::vector<line>& out);
  void forget_unused();

  SDL_Renderer* target_;
  std::unique_ptr<font_set> fonts_;
  bool ttf_ready_ = false;
  std::unordered_map<std::string, cached_string> strings_;
  std::unordered_map<std::string, float> widths_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<line> lines_;
  std::int64_t frame_ = 0;
  bool batch_opaque_ = false;
  bool clip_on_ = false;
  rect clip_{};
};

}  // namespace engine
