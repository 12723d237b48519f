/*
 * Measures a label's string and splits it into runs without needing glyphs. estimated_size scans
 * the plain text once and caches the widest line and the line count, so drawn_font_size can try
 * many sizes cheaply.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {
// Width of a line in half font sizes: narrow characters count 1, wide ones (Hangul, CJK, full
// width forms, emoji: code points from U+1100 on) count 2.
int half_widths(std::string_view s) {
  int n = 0;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte gives the UTF-8 length; a stray byte counts as one narrow character. The bytes
    // EA B0 80 decode to U+AC00, which counts 2.
    const std::size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
    char32_t cp = len == 1 ? b : (b & (0x7F >> len));
    for (std::size_t k = 1; k < len && i + k < s.size(); ++k) {
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    }
    n += cp >= 0x1100 ? 2 : 1;
    i += len;
  }
  return n;
}
}  // namespace

void text::set_best_fit_range(int min_size, int max_size) {
  min_size_ = std::max(0, min_size);
  max_size_ = std::max(min_size_, max_size);
}

std::vector<rich_text::run> text::runs() const {
  if (rich_) return rich_text::parse(text_);
  if (text_.empty()) return {};
  rich_text::run r;
  r.text = text_;
  return {r};
}

std::string text::plain_text() const { return rich_ ? rich_text::strip(text_) : text_; }

vec2 text::estimated_size(int size) const {
  // A negative width marks the cache as stale. Size and line spacing are applied afterwards, so
  // changing them needs no new scan.
  if (widest_ < 0) {
    const std::string plain = plain_text();
    int lines = 1;
    int widest = 0;
    std::size_t start = 0;
    while (true) {
      const std::size_t nl = plain.find('\n', start);
      const std::string_view line = std::string_view(plain).substr(start, nl == std::string::npos ? nl : nl - start);
      widest = std::max(widest, half_widths(line));
      if (nl == std::string::npos) break;
      ++lines;
      start = nl + 1;
    }
    widest_ = widest;
    lines_ = lines;
  }
  const float s = static_cast<float>(size);
  // A widest line of 6 half widths and 2 lines at size 20 and spacing 1 give 60 by 40.
  return {static_cast<float>(widest_) * s * 0.5f, static_cast<float>(lines_) * s * line_spacing_};
}

int text::drawn_font_size() {
  if (!best_fit_) return font_size_;
  const vec2 box = rect().size();
  // Largest first, so the first fit wins: 10 narrow characters on one line in a 100 by 50 box stop
  // at 20. The minimum is returned untested.
  for (int s = max_size_; s > min_size_; --s) {
    const vec2 need = estimated_size(s);
    if (need.x <= box.x && need.y <= box.y) return s;
  }
  return min_size_;
}

}  // namespace engine::ui
