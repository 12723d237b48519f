// A UI text label: the string (with rich-text tags when rich_text is on), colour, font size and
// style, alignment, and best fit (the size shrinks between min and max to fit the rectangle).
// There are no glyphs yet: widths are estimated from the characters (half the font size for a
// narrow one, the whole size for a wide one such as Hangul), enough for layouts and best fit.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"

namespace engine::ui {

enum class font_style { normal, bold, italic, bold_and_italic };
enum class text_anchor { upper_left, upper_center, upper_right, middle_left, middle_center, middle_right,
                         lower_left, lower_center, lower_right };

class text : public graphic {
 public:
  static constexpr const char* TAG = "engine.ui.text";

  const std::string& get_text() const { return text_; }
  void set_text(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    widest_ = -1;
    changed();
  }
  int font_size() const { return font_size_; }
  void set_font_size(int s) {
    font_size_ = s < 0 ? 0 : s;
    changed();
  }
  font_style style() const { return style_; }
  void set_style(font_style s) {
    style_ = s;
    changed();
  }
  text_anchor alignment() const { return alignment_; }
  void set_alignment(text_anchor a) { alignment_ = a; }
  bool supports_rich_text() const { return rich_; }
  void set_supports_rich_text(bool v) {
    rich_ = v;
    widest_ = -1;
    changed();
  }
  float line_spacing() const { return line_spacing_; }
  void set_line_spacing(float v) {
    line_spacing_ = v;
    changed();
  }

  bool best_fit() const { return best_fit_; }
  void set_best_fit(bool v) { best_fit_ = v; }
  int best_fit_min_size() const { return min_size_; }
  int best_fit_max_size() const { return max_size_; }
  void set_best_fit_range(int min_size, int max_size);
  // The size it draws at: the font size, or with best fit the largest size in range whose
  // estimated block fits the rectangle (the minimum when none does).
  int drawn_font_size();

  // Runs of one style (one plain run when rich text is off).
  std::vector<rich_text::run> runs() const;
  // The text a player reads (tags removed when rich text is on).
  std::string plain_text() const;

  // Estimated size of the text block at a font size (lines split at '\n', no wrapping).
  vec2 estimated_size(int size) const;
  float preferred_width() const { return estimated_size(font_size_).x; }
  float preferred_height() const { return estimated_size(font_size_).y; }

 private:
  std::string text_;
  int font_size_ = 14;
  font_style style_ = font_style::normal;
  text_anchor alignment_ = text_anchor::upper_left;
  bool rich_ = true;
  float line_spacing_ = 1.0f;
  bool best_fit_ = false;
  int min_size_ = 10;
  int max_size_ = 40;
  // The block's widest line (in half widths) and its lines, worked out once per text.
  mutable int widest_ = -1;
  mutable int lines_ = 1;
};

}  // namespace engine::ui
