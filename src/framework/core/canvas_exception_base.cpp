/*
 * Looks up the scaler, then multiplies its current reference, not the design resolution, so a
 * repeated check_exception on a screen below the design aspect grows it again.
 */
#include "src/framework/core/canvas_exception_base.h"

#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "src/framework/core/log_mgr.h"

void canvas_exception_base::init() {
  scaler_ = engine::ref<engine::ui::canvas_scaler>(get_component<engine::ui::canvas_scaler>());
  if (!scaler_) {
    log_mgr::instance().log("canvas_exception", "canvas scaler is null");
    return;
  }
  check_exception();
}

bool canvas_exception_base::check_exception() {
  engine::ui::canvas_scaler* scaler = scaler_.get();
  // Aspects are the kept side over the side that grows: width / height for a landscape canvas,
  // height / width for a portrait one.
  const int design_grown = grow_y_ ? resolution_y_ : resolution_x_;
  const int design_kept = grow_y_ ? resolution_x_ : resolution_y_;
  // Covers a call made before init or after it found no scaler, and keeps the divisor below at 1
  // or more.
  if (!scaler || design_grown < 1) return false;
  const float design = static_cast<float>(design_kept) / static_cast<float>(design_grown);
  const float screen_grown = static_cast<float>(grow_y_ ? engine::screen::height() : engine::screen::width());
  const float screen_kept = static_cast<float>(grow_y_ ? engine::screen::width() : engine::screen::height());
  const float screen = screen_kept / screen_grown;
  // Equal aspects go on: the factor is then 1, and the answer is still true.
  if (screen > design) return false;
  const engine::vec2 ref = scaler->reference_resolution();
  if (grow_y_) {
    // Design 1360 x 768 on a 1024 x 768 screen: 1.771 / 1.333 takes a reference height of 768 to
    // about 1020.
    scaler->set_reference_resolution({ref.x, design / screen * ref.y});
  } else {
    scaler->set_reference_resolution({design / screen * ref.x, ref.y});
  }
  return true;
}
