/*
 * Walks the item list once per frame and turns each item into SDL calls. Turned quads and fans
 * collect in one pending triangle batch, while upright rectangles, outlines and strings are drawn
 * at once. Whatever draws directly or changes the clip therefore calls flush first, or the
 * back-to-front order would break. Text goes through layout, which measures and wraps it into
 * lines, and then through the string cache to blit. The frame counter stamps cached strings so
 * that stale ones can be dropped at the end of a draw.
 */
#include "engine/window/painter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

SDL_Color to_sdl(color c) {
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Length of a character judged from its first byte: 0xC3 gives 2, 0xE2 gives 3. A stray
// continuation byte counts as 1, so a loop stepping by this result still advances.
std::size_t utf8_length(unsigned char b) {
  return b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
}

std::string cache_key(const std::string& text, int px, ui::font_style style) {
  std::string k = std::to_string(px);
  k += static_cast<char>('0' + static_cast<int>(style));
  k += text;
  return k;
}

// Rendered strings live this many frames unused; past max_strings (texts that change every
// frame: timers, damage numbers) only those used in the last frame stay.
constexpr std::int64_t keep_frames = 300;
constexpr std::size_t max_strings = 2048;

}  // namespace

painter::painter(SDL_Renderer* target) : target_(target) {
  // A failed start is not fatal: measure and line_height fall back to estimates and rendered
  // returns null. The flag also makes the destructor call TTF_Quit only to match a successful
  // TTF_Init.
  ttf_ready_ = TTF_Init() == 0;
  fonts_ = std::make_unique<font_set>(ttf_ready_ ? font_set::find_font() : std::string());
  if (!ttf_ready_) SDL_Log("window: fonts unavailable: %s", TTF_GetError());
  if (target_) SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
}

painter::~painter() {
  for (auto& [key, s] : strings_) {
    if (s.texture) SDL_DestroyTexture(s.texture);
  }
  strings_.clear();
  fonts_.reset();  // the fonts close before the library they belong to
  if (ttf_ready_) TTF_Quit();
}

void painter::draw(const std::vector<draw_item>& items, color background) {
  ++frame_;
  const SDL_Color bg = to_sdl(background);
  // Resetting the clip here brings the renderer in line with clip_on_, whatever clip was set on it
  // before this draw.
  SDL_RenderSetClipRect(target_, nullptr);
  clip_on_ = false;
  SDL_SetRenderDrawColor(target_, bg.r, bg.g, bg.b, 255);
  SDL_RenderClear(target_);
  for (const draw_item& it : items) {
    if (!apply_clip(it)) continue;
    switch (it.kind) {
      case draw_kind::shape:
        if (it.fill.a > 0.0f) {
          if (!it.fan.empty()) {
            fan(it.fan, it.fill);
          } else {
            quad(it.quad, it.fill);
          }
        }
        // Outlines are drawn only for quads; an item with a fan gets its fill and label but no
        // edge.
        if (it.edge.a > 0.0f && it.fan.empty() && upright(it.quad)) {
          rim(it.quad, it.edge);
        } else if (it.edge.a > 0.0f && it.fan.empty()) {
          for (int i = 0; i < 4; ++i)
            thick_line(it.quad[static_cast<std::size_t>(i)], it.quad[static_cast<std::size_t>((i + 1) % 4)], 1.0f,
                       it.edge);
        }
        if (!it.label.empty()) draw_label(it);
        break;
      case draw_kind::text:
        draw_text(it);
        break;
      case draw_kind::points:
        for (const vec2 p : it.points) {
          // The point is the centre of its square: point_px 6 reaches 3 pixels to each side.
          const float h = it.point_px * 0.5f;
          quad({vec2{p.x - h, p.y - h}, vec2{p.x + h, p.y - h}, vec2{p.x + h, p.y + h}, vec2{p.x - h, p.y + h}},
               it.fill);
        }
        break;
      case draw_kind::lines:
        for (std::size_t i = 0; i + 1 < it.points.size(); i += 2)
          thick_line(it.points[i], it.points[i + 1], it.point_px, it.fill);
        break;
    }
  }
  // The pending triangles must go out before the clip is lifted, since they belong to the last
  // item's clip.
  flush();
  SDL_RenderSetClipRect(target_, nullptr);
  clip_on_ = false;
  // Runs after all items are drawn, because it frees textures that the pointers returned by
  // rendered lead to.
  if (frame_ % 60 == 0 || strings_.size() > max_strings) forget_unused();
}

// Makes the renderer's clip match the item and returns false when its clip covers no pixel. Items
// in a row with the same clip leave the batch alone; a change flushes it first, so earlier
// triangles keep the clip they were added under.
bool painter::apply_clip(const draw_item& it) {
  if (!it.clipped) {
    if (clip_on_) {
      flush();
      SDL_RenderSetClipRect(target_, nullptr);
      clip_on_ = false;
    }
    return true;
  }
  // Rounding outwards keeps partly covered edge pixels: a clip from 10.3 to 20.2 becomes 10 to 21,
  // 11 pixels wide.
  const int x0 = static_cast<int>(std::floor(it.clip.x_min()));
  const int y0 = static_cast<int>(std::floor(it.clip.y_min()));
  const int x1 = static_cast<int>(std::ceil(it.clip.x_max()));
  const int y1 = static_cast<int>(std::ceil(it.clip.y_max()));
  if (x1 <= x0 || y1 <= y0) return false;  // clipped away entirely
  if (!clip_on_ || !(clip_ == it.clip)) {
    flush();
    const SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(target_, &r);
    clip_on_ = true;
    clip_ = it.clip;
  }
  return true;
}

// A batch is drawn with a single blend mode, so opaque and translucent triangles cannot share one.
// Call it before adding vertices.
void painter::batch_opacity(bool opaque) {
  if (!indices_.empty() && opaque != batch_opaque_) flush();
  batch_opaque_ = opaque;
}

// Compares the two ends of each side with a tolerance of a thousandth of a pixel. Mirrored
// rectangles pass too, which is why callers take minimums and absolute sizes. A quad turned by 90
// degrees fails, as corners 0 and 1 then differ in y.
bool painter::upright(const std::array<vec2, 4>& q) {
  auto same = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
  return same(q[0].y, q[1].y) && same(q[2].y, q[3].y) && same(q[0].x, q[3].x) && same(q[1].x, q[2].x);
}

void painter::rim(const std::array<vec2, 4>& q, color c) {
  // The outline is drawn immediately, so triangles queued before it have to be drawn first to stay
  // beneath it.
  flush();
  const SDL_Color sc = to_sdl(c);
  const SDL_FRect r{std::min(q[0].x, q[1].x), std::min(q[0].y, q[3].y), std::fabs(q[1].x - q[0].x),
                    std::fabs(q[3].y - q[0].y)};
  SDL_SetRenderDrawBlendMode(target_, sc.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(target_, sc.r, sc.g, sc.b, sc.a);
  SDL_RenderDrawRectF(target_, &r);
}

void painter::quad(const std::array<vec2, 4>& q, color c) {
  const SDL_Color sc = to_sdl(c);
  if (upright(q)) {
    // Upright rectangles (nearly everything) are filled as rectangles, far cheaper than
    // triangles for a software renderer.
    flush();
    const float x0 = std::min(q[0].x, q[1].x);
    const float y0 = std::min(q[0].y, q[3].y);
    const SDL_FRect r{x0, y0, std::fabs(q[1].x - q[0].x), std::fabs(q[3].y - q[0].y)};
    SDL_SetRenderDrawBlendMode(target_, sc.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(target_, sc.r, sc.g, sc.b, sc.a);
    SDL_RenderFillRectF(target_, &r);
    return;
  }
  batch_opacity(sc.a == 255);
  // Indices count from the start of the batch. With 4 vertices already pending, base is 4 and the
  // quad becomes triangles 4-5-6 and 4-6-7.
  const int base = static_cast<int>(vertices_.size());
  for (const vec2 p : q) vertices_.push_back(SDL_Vertex{SDL_FPoint{p.x, p.y}, sc, SDL_FPoint{0, 0}});
  indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Every triangle shares the first point, so n points give n - 2 triangles: five points give 0-1-2,
// 0-2-3 and 0-3-4. This fills the outline correctly when it is convex. Fewer than three points
// draw nothing.
void painter::fan(const std::vector<vec2>& points, color c) {
  if (points.size() < 3) return;
  const SDL_Color sc = to_sdl(c);
  batch_opacity(sc.a == 255);
  const int base = static_cast<int>(vertices_.size());
  for (const vec2 p : points) vertices_.push_back(SDL_Vertex{SDL_FPoint{p.x, p.y}, sc, SDL_FPoint{0, 0}});
  for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i)
    indices_.insert(indices_.end(), {base, base + i, base + i + 1});
}

void painter::thick_line(vec2 a, vec2 b, float width, color c) {
  const vec2 d = b - a;
  const float len = d.length();
  // Lines of almost no length are dropped, which also avoids dividing by zero below.
  if (len <= 1e-4f) return;
  // The normal scaled to half the width. From (0,0) to (10,0) with width 2 it is (0,1), giving
  // corners at y 1 and -1. That quad is upright and is filled as a rectangle, while a vertical
  // line goes into the triangle batch.
  const vec2 n = vec2{-d.y, d.x} * (width * 0.5f / len);
  quad({a + n, b + n, b - n, a - n}, c);
}

void painter::flush() {
  if (indices_.empty()) return;
  // Opaque runs are copied rather than blended: most placeholders are opaque, and blending is
  // what a software renderer spends its time on.
  SDL_SetRenderDrawBlendMode(target_, batch_opaque_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(target_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
  vertices_.clear();
  indices_.clear();
}

// Returns null for empty text and for strings that could not be rendered. Failures are cached as
// entries without a texture, so they are not tried again at each draw. The pointer survives later
// insertions, as unordered_map does not move its elements, and stays valid until forget_unused
// erases the entry.
const painter::cached_string* painter::rendered(const std::string& text, int px, ui::font_style style) {
  if (text.empty()) return nullptr;
  const std::string key = cache_key(text, px, style);
  if (auto it = strings_.find(key); it != strings_.end()) {
    it->second.used = frame_;
    return it->second.texture ? &it->second : nullptr;
  }
  cached_string s;
  s.used = frame_;
  if (TTF_Font* f = ttf_ready_ ? fonts_->get(px, style) : nullptr) {
    if (SDL_Surface* surf = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255})) {
      s.texture = SDL_CreateTextureFromSurface(target_, surf);
      s.width = surf->w;
      s.height = surf->h;
      SDL_FreeSurface(surf);
      if (s.texture) SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND);
    }
  }
  auto [it, inserted] = strings_.emplace(key, s);
  return it->second.texture ? &it->second : nullptr;
}

float painter::measure(const std::string& text, int px, ui::font_style style) {
  if (text.empty()) return 0.0f;
  const std::string key = cache_key(text, px, style);
  if (auto it = widths_.find(key); it != widths_.end()) return it->second;
  // The estimate used without a font: half the pixel size per byte, so four bytes at 20 px measure
  // 40.
  float w = static_cast<float>(px) * 0.5f * static_cast<float>(text.size());
  if (TTF_Font* f = ttf_ready_ ? fonts_->get(px, style) : nullptr) {
    int iw = 0, ih = 0;
    if (TTF_SizeUTF8(f, text.c_str(), &iw, &ih) == 0) w = static_cast<float>(iw);
  }
  // Widths carry no last-used frame, so the whole cache is emptied once it grows past the limit
  // and refills as texts are measured.
  if (widths_.size() > 20000) widths_.clear();
  widths_.emplace(key, w);
  return w;
}

int painter::line_height(int px, ui::font_style style) {
  if (TTF_Font* f = ttf_ready_ ? fonts_->get(px, style) : nullptr) return TTF_FontLineSkip(f);
  return static_cast<int>(std::lround(static_cast<float>(px) * 1.2f));
}

void painter::blit(const cached_string& s, float x, float y, color tint) {
  flush();
  const SDL_Color c = to_sdl(tint);
  // One texture serves all tints of a string, so colour and alpha are set again at each draw.
  SDL_SetTextureColorMod(s.texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(s.texture, c.a);
  // Whole-pixel positions at the texture's own size keep the glyphs from being resampled.
  const SDL_FRect dst{std::round(x), std::round(y), static_cast<float>(s.width), static_cast<float>(s.height)};
  SDL_RenderCopyF(target_, s.texture, nullptr, &dst);
}

// Splits the runs into lines of same-styled segments. There is at least one line even for empty
// text, so out.back() is valid throughout. A box width of 0 turns wrapping off, leaving only
// newlines to break lines.
void painter::layout(const draw_item& it, float box_width, std::vector<line>& out) {
  out.clear();
  out.emplace_back();
  const int base_px = std::clamp(static_cast<int>(std::lround(it.font_px)), font_set::min_px, font_set::max_px);
  auto new_line = [&] { out.emplace_back(); };
  // Adds a piece of one style to the current line, merging with the last segment when alike.
  auto place = [&](const std::string& piece, int px, ui::font_style st, color tint) {
    const float w = measure(piece, px, st);
    line& ln = out.back();
    if (!ln.segments.empty()) {
      segment& last = ln.segments.back();
      if (last.px == px && last.style == st && last.tint == tint) {
        // The joined text is measured afresh because kerning can make it differ from the sum of
        // its parts; the line's width is then summed again.
        last.text += piece;
        last.width = measure(last.text, px, st);
        ln.width = 0.0f;
        for (const segment& s : ln.segments) ln.width += s.width;
        return;
      }
    }
    ln.segments.push_back({piece, px, st, tint, w});
    ln.width += w;
  };
  for (const auto& run : it.runs) {
    int px = base_px;
    // A run's own size replaces the base size and is scaled by unit_px before clamping.
    if (run.size)
      px = std::clamp(static_cast<int>(std::lround(static_cast<float>(*run.size) * it.unit_px)), font_set::min_px,
                      font_set::max_px);
    ui::font_style st = it.style;
    // Run styles add to the item's style and cannot remove it: an italic run in a bold item
    // becomes bold and italic.
    const bool bold = run.bold || st == ui::font_style::bold || st == ui::font_style::bold_and_italic;
    const bool italic = run.italic || st == ui::font_style::italic || st == ui::font_style::bold_and_italic;
    st = bold && italic ? ui::font_style::bold_and_italic
         : bold         ? ui::font_style::bold
         : italic       ? ui::font_style::italic
                        : ui::font_style::normal;
    color tint = it.text_color;
    // Alphas multiply, so a run at 0.5 in text at 0.5 is drawn at 0.25. With plain_color the run's
    // colour is ignored.
    if (run.run_color && !it.plain_color) tint = run.run_color->with_alpha(run.run_color->a * it.text_color.a);

    std::size_t i = 0;
    const std::string& s = run.text;
    while (i < s.size()) {
      if (s[i] == '\n') {
        new_line();
        ++i;
        continue;
      }
      // A word with the spaces after it.
      std::size_t j = i;
      while (j < s.size() && s[j] != ' ' && s[j] != '\n') ++j;
      while (j < s.size() && s[j] == ' ') ++j;
      std::string word = s.substr(i, j - i);
      i = j;
      const float w = measure(word, px, st);
      // A line that is still empty is not broken again. The half pixel absorbs rounding: in a box
      // of 100, a line of 60 takes a word of 40 but not one of 41.
      if (box_width > 0.0f && out.back().width > 0.0f && out.back().width + w > box_width + 0.5f) new_line();
      if (box_width > 0.0f && w > box_width + 0.5f) {
        // Too long for any line: break it between characters.
        std::string part;
        for (std::size_t k = 0; k < word.size();) {
          // Capped at the bytes left, so a character cut short at the end of the word does not run
          // past it.
          const std::size_t len = std::min(utf8_length(static_cast<unsigned char>(word[k])), word.size() - k);
          const std::string ch = word.substr(k, len);
          // A line takes at least one character, so a box narrower than a glyph still makes
          // progress. With 20-pixel characters in a box of 50, "abc" would need 60, so "ab" is
          // placed and "c" starts the next line.
          if (!part.empty() && out.back().width + measure(part + ch, px, st) > box_width + 0.5f) {
            place(part, px, st, tint);
            new_line();
            part.clear();
          }
          part += ch;
          k += len;
        }
        if (!part.empty()) place(part, px, st, tint);
      } else {
        place(word, px, st, tint);
      }
    }
  }
  for (line& ln : out) {
    // Starting from the base font gives empty lines a height as well; larger segments raise it. A
    // line spacing of zero or less counts as 1.
    int h = line_height(base_px, it.style);
    for (const segment& sg : ln.segments) h = std::max(h, line_height(sg.px, sg.style));
    ln.height = static_cast<float>(h) * (it.line_spacing > 0.0f ? it.line_spacing : 1.0f);
  }
}

void painter::draw_text(const draw_item& it) {
  // Text is laid out in the upright bounding box of the quad, so a turned quad does not turn its
  // text.
  float x0 = it.quad[0].x, x1 = it.quad[0].x, y0 = it.quad[0].y, y1 = it.quad[0].y;
  for (const vec2 p : it.quad) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  layout(it, x1 - x0, lines_);
  float total = 0.0f;
  for (const line& ln : lines_) total += ln.height;
  // The alignment value counts across rows of three: 5 gives column 2 and row 1, right and middle.
  const int a = static_cast<int>(it.alignment);
  const int column = a % 3;  // left, centre, right
  const int row = a / 3;     // upper, middle, lower
  // Text taller than its box is not shrunk: in the middle row, 120 pixels in a box from 0 to 100
  // start at -10 and overflow equally at both ends.
  float y = row == 0 ? y0 : row == 1 ? (y0 + y1 - total) * 0.5f : y1 - total;
  for (const line& ln : lines_) {
    float x = column == 0 ? x0 : column == 1 ? (x0 + x1 - ln.width) * 0.5f : x1 - ln.width;
    for (const segment& sg : ln.segments) {
      // With a font present, a segment that fails to render leaves a gap, as x still advances by
      // its measured width.
      if (const cached_string* s = rendered(sg.text, sg.px, sg.style)) {
        blit(*s, x, y + (ln.height - static_cast<float>(s->height)) * 0.5f, sg.tint);
      } else if (!has_font()) {
        // No font: a bar where the words stand.
        const float h = static_cast<float>(sg.px) * 0.6f;
        const float top = y + (ln.height - h) * 0.5f;
        color c = sg.tint;
        c.a *= 0.8f;
        quad({vec2{x, top}, vec2{x + sg.width, top}, vec2{x + sg.width, top + h}, vec2{x, top + h}}, c);
      }
      x += sg.width;
    }
    y += ln.height;
  }
}

void painter::draw_label(const draw_item& it) {
  float cx = 0.0f, cy = 0.0f;
  for (const vec2 p : it.quad) {
    cx += p.x * 0.25f;
    cy += p.y * 0.25f;
  }
  const int px = std::clamp(static_cast<int>(std::lround(it.label_px)), font_set::min_px, font_set::max_px);
  std::vector<std::string> parts;
  std::size_t start = 0;
  // Splits at newlines only; labels are not wrapped. One newline gives two parts, and empty parts
  // are kept so that they take up a line.
  while (true) {
    const std::size_t nl = it.label.find('\n', start);
    parts.push_back(it.label.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  const float lh = static_cast<float>(line_height(px, ui::font_style::normal));
  // Centres the block on the quad: two lines of 20 around a centre of 100 start at 80.
  float y = cy - lh * static_cast<float>(parts.size()) * 0.5f;
  for (const std::string& p : parts) {
    // Without a font labels are left out; the bars are drawn for text items only.
    if (const cached_string* s = rendered(p, px, ui::font_style::normal)) {
      const float x = cx - static_cast<float>(s->width) * 0.5f;
      blit(*s, x, y, it.label_color);
    }
    y += lh;
  }
}

void painter::forget_unused() {
  // With the cache over its limit, keep is 0 and only strings stamped in the current frame
  // survive. Otherwise the sweep runs every 60 frames, so a string last used at frame 10 survives
  // frame 300 and goes at frame 360.
  const std::int64_t keep = strings_.size() > max_strings ? 0 : keep_frames;
  for (auto it = strings_.begin(); it != strings_.end();) {
    if (frame_ - it->second.used > keep) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = strings_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
