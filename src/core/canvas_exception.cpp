/*
 * Enlarges the scaler's reference height when the screen is no wider in proportion than the
 * design.
 */
#include "src/core/canvas_exception.h"

#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "src/core/log_mgr.h"

void canvas_exception::init() {
  scaler_ = engine::ref<engine::ui::canvas_scaler>(get_component<engine::ui::canvas_scaler>());
  if (!scaler_) {
    log_mgr::instance().log("canvas_exception", "canvas scaler is null");
    return;
  }
  check_exception();
}

bool canvas_exception::check_exception() {
  engine::ui::canvas_scaler* scaler = scaler_.get();
  if (!scaler || resolution_y_ < 1) return false;
  const float design = static_cast<float>(resolution_x_) / static_cast<float>(resolution_y_);
  const float screen = static_cast<float>(engine::screen::width()) / static_cast<float>(engine::screen::height());
  if (screen > design) return false;
  const engine::vec2 ref = scaler->reference_resolution();
  // On a 1024 x 768 screen the default design gives 1.7708 / 1.3333 = 1.328, so a reference height
  // of 768 becomes 1020.
  scaler->set_reference_resolution({ref.x, design / screen * ref.y});
  return true;
}
