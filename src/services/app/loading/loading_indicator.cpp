/*
 * Shows or hides the spinner through its object's active state and turns its picture a little on
 * each update.
 */
#include "src/services/app/loading/loading_indicator.h"

#include "engine/core/app.h"
#include "src/framework/core/util_mgr.h"

bool loading_indicator::show() {
  game_obj().set_active(true);
  return true;
}

bool loading_indicator::hide() {
  game_obj().set_active(false);
  return true;
}

void loading_indicator::start() { util_mgr::instance().check_null(TAG, contents_.get(), "contents_transform"); }

void loading_indicator::update() {
  if (!contents_) return;
  auto& t = contents_->transform();
  engine::vec3 e = t.local_euler_angles();
  // Scaling by the frame time keeps the speed independent of the frame rate: at 200 degrees per
  // second, a 0.02 s frame turns it by 4 degrees.
  e.z -= speed_ * app().delta_time();
  t.set_local_euler_angles(e);
}
