/*
 * On each update, turns game time into a wave between 0 and 1 and blends all four colour channels
 * by it. Lights with equal durations swing in step, as no start time is kept.
 */
#include "src/framework/tween/light_color_rot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/app.h"
#include "engine/core/game_object.h"

float light_color_rot::progress(double in_game_time, float in_duration) {
  if (!(in_duration > 0.0f)) return 0.0f;  // a zero or NaN duration stands at the first colour
  const double d = in_duration;
  const double r = std::clamp(std::fmod(in_game_time, 2.0 * d), 0.0, 2.0 * d);
  // With a duration of 5, time 3 gives 5 - 2 = 3, so 0.6; time 8 gives 2, so 0.4 on the way back.
  const double p = d - std::fabs(r - d);
  return static_cast<float>(std::clamp(p / d, 0.0, 1.0));
}

void light_color_rot::start() { light_ = get_component<engine::light>(); }

void light_color_rot::update() {
  if (!light_) return;
  const float t = progress(app().time(), duration);
  light_->set_color({color_src.r + (color_dest.r - color_src.r) * t, color_src.g + (color_dest.g - color_src.g) * t,
                     color_src.b + (color_dest.b - color_src.b) * t, color_src.a + (color_dest.a - color_src.a) * t});
}
