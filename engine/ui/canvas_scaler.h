// Scales a root canvas to the screen. With "scale with screen size" the canvas behaves as if
// the screen were the reference resolution: the scale factor blends the width and height ratios
// (logarithmically, by match_width_or_height: 0 width, 1 height), so a layout designed at the
// reference resolution fits any screen. With the expand match the factor is the smaller of the
// two ratios instead, so the whole reference rectangle stays on the screen (the canvas gains room
// along the other side).
#pragma once

#include "engine/core/component.h"
#include "engine/core/vec2.h"

namespace engine::ui {

enum class scale_mode { constant_pixel_size, scale_with_screen_size };
enum class screen_match_mode { match_width_or_height, expand };

class canvas_scaler : public component {
 public:
  static constexpr const char* TAG = "engine.ui.canvas_scaler";

  scale_mode ui_scale_mode() const { return mode_; }
  void set_ui_scale_mode(scale_mode m) { mode_ = m; }
  vec2 reference_resolution() const { return reference_; }
  void set_reference_resolution(vec2 r) { reference_ = r; }
  screen_match_mode match_mode() const { return match_mode_; }
  void set_match_mode(screen_match_mode m) { match_mode_ = m; }
  float match_width_or_height() const { return match_; }
  void set_match_width_or_height(float m) { match_ = m < 0.0f ? 0.0f : (m > 1.0f ? 1.0f : m); }
  // For constant pixel size.
  float scale_factor() const { return scale_factor_; }
  void set_scale_factor(float s) { scale_factor_ = s; }

  // The factor applied to the canvas for the current screen (1 for a degenerate reference).
  float computed_scale_factor() const;

 private:
  scale_mode mode_ = scale_mode::scale_with_screen_size;
  vec2 reference_{800.0f, 600.0f};
  screen_match_mode match_mode_ = screen_match_mode::match_width_or_height;
  float match_ = 0.0f;
  float scale_factor_ = 1.0f;
  // The last scale-with-screen-size answer and what it was made from.
  mutable bool cached_ = false;
  mutable vec2 cached_screen_{};
  mutable vec2 cached_reference_{};
  mutable float cached_match_ = 0.0f;
  mutable screen_match_mode cached_match_mode_ = screen_match_mode::match_width_or_height;
  mutable float cached_factor_ = 1.0f;
};

}  // namespace engine::ui
