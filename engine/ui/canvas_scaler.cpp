/*
 * Computes the scale factor from the current screen size and keeps the last answer, keyed by every
 * input that went into it.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/render/screen.h"

namespace engine::ui {

float canvas_scaler::computed_scale_factor() const {
  if (mode_ == scale_mode::constant_pixel_size) return scale_factor_ > 0.0f ? scale_factor_ : 1.0f;
  if (reference_.x <= 0.0f || reference_.y <= 0.0f) return 1.0f;
  const vec2 size{static_cast<float>(screen::width()), static_cast<float>(screen::height())};
  // Worked out again only when the screen or the settings changed.
  if (cached_ && size == cached_screen_ && reference_ == cached_reference_ && match_ == cached_match_ &&
      match_mode_ == cached_match_mode_) {
    return cached_factor_;
  }
  // Working in logarithms makes doubling and halving cancel out. With an 800x600 reference, a
  // 1600x600 screen gives logs 1 and 0: match 0.5 yields 2^0.5, about 1.41, while expand takes the
  // smaller and yields 1.
  const float log_w = std::log2(size.x / reference_.x);
  const float log_h = std::log2(size.y / reference_.y);
  cached_factor_ = match_mode_ == screen_match_mode::expand ? std::exp2(std::min(log_w, log_h))
                                                             : std::exp2(log_w + (log_h - log_w) * match_);
  cached_screen_ = size;
  cached_reference_ = reference_;
  cached_match_ = match_;
  cached_match_mode_ = match_mode_;
  cached_ = true;
  return cached_factor_;
}

}  // namespace engine::ui
