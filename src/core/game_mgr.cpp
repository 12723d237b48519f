/*
 * Recovers each frame's unscaled seconds from the engine's scaled ones and keeps them until the
 * next refresh.
 */
#include "src/core/game_mgr.h"

#include "engine/core/app.h"

game_mgr& game_mgr::instance() {
  static game_mgr mgr;
  return mgr;
}

bool game_mgr::time_udpate() {
  engine::app* a = engine::app::current();
  if (!a) return true;
  const float scale = a->time_scale();
  // Dividing undoes the scale: 0.04 s at speed 2 gives 0.02. A scale of 0 cannot be divided by.
  if (scale > 0.0f) {
    time_elapsed_origin_ = a->delta_time() / scale;
  } else {
    // An unset target frame rate means the engine's default of 60.
    const int fps = a->target_frame_rate() > 0 ? a->target_frame_rate() : 60;
    time_elapsed_origin_ = 1.0f / static_cast<float>(fps);
  }
  return true;
}

float game_mgr::time_elapsed() const {
  engine::app* a = engine::app::current();
  return a ? a->delta_time() : 0.0f;
}
