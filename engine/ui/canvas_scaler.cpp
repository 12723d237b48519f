#include "engine/ui/canvas_scaler.h"

#include <cmath>

#include "engine/render/screen.h"

namespace engine::ui {

float canvas_scaler::computed_scale_factor() const {
  if (mode_ == scale_mode::constant_pixel_size) return scale_factor_ > 0.0f ? scale_factor_ : 1.0f;
  if (reference_.x <= 0.0f || reference_.y <= 0.0f) return 1.0f;
  const float log_w = std::log2(static_cast<float>(screen::width()) / reference_.x);
  const float log_h = std::log2(static_cast<float>(screen::height()) / reference_.y);
  return std::exp2(log_w + (log_h - log_w) * match_);
}

}  // namespace engine::ui
