/*
 * Compares the screen's height / width ratio with the design's and, when they differ, overwrites
 * the local scale, z becoming 1.
 */
#include "src/framework/core/scale_exception_p.h"

#include "engine/core/game_object.h"
#include "engine/render/screen.h"

bool scale_exception_p::check_exception() {
  if (resolution_x_ <= 0) return false;
  const float screen = static_cast<float>(engine::screen::height()) / static_cast<float>(engine::screen::width());
  if (screen <= 0.0f) return false;
  const float design = static_cast<float>(resolution_y_) / static_cast<float>(resolution_x_);
  if (design <= 0.0f || screen == design) return false;
  // On a 1080 x 2160 screen, 1.771 / 2 gives about 0.885.
  const float k = design / screen;
  transform().set_local_scale({k, k, 1.0f});
  return true;
}
