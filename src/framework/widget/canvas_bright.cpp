/*
 * A state machine stepped by update: SHOW raises the image's alpha, DELAY waits, HIDE lowers it,
 * and stop hides the image and returns to NONE. Each change of state zeroes current_sec_, so every
 * phase is timed from its own start.
 */
#include "src/framework/widget/canvas_bright.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "src/framework/core/util_mgr.h"

void canvas_bright::awake() {
  // Returning here leaves instance_ with the first overlay.
  if (instance_ && instance_.get() != this) {
    game_obj().destroy();
    return;
  }
  instance_ = this;
  game_obj().dont_destroy_on_load();
  const util_mgr& u = util_mgr::instance();
  u.check_null("ani_bright", canvas_.get(), "canvas");
  u.check_null("ani_bright", img_.get(), "img");
}

bool canvas_bright::refresh_camera() {
  // A camera already set is kept; the main one only fills a gap.
  if (!canvas_ || canvas_->world_camera()) return false;
  canvas_->set_world_camera(engine::camera::main());
  return true;
}

bool canvas_bright::start(float in_show_sec, float in_delay_sec, float in_hide_sec) {
  if (!img_) return false;
  refresh_camera();
  show_sec_ = in_show_sec;
  delay_sec_ = in_delay_sec;
  hide_sec_ = in_hide_sec;
  util_mgr::instance().set_visible_obj(img_.get(), true);
  // Restarts from the fade-in even when a flash is already running.
  set_state_show();
  return true;
}

bool canvas_bright::stop() {
  if (!img_) return false;
  util_mgr::instance().set_visible_obj(img_.get(), false);
  state_ = state::NONE;
  return true;
}

float canvas_bright::ratio(float in_sec) const {
  if (in_sec <= 0.0f) return 0.0f;
  // At 0.5 s of a 2 s phase this gives 0.25; overshoot stays at 1.
  return std::clamp(current_sec_ / in_sec, 0.0f, 1.0f);
}

void canvas_bright::update() {
  if (!img_) return;
  const float dt = app().delta_time();
  const util_mgr& u = util_mgr::instance();
  switch (state_) {
    case state::SHOW:
      current_sec_ += dt;
      u.set_alpha_ui(img_.get(), ratio(show_sec_));
      if (current_sec_ >= show_sec_) set_state_delay();
      break;
    case state::DELAY:
      current_sec_ += dt;
      if (current_sec_ >= delay_sec_) set_state_hide();
      break;
    case state::HIDE:
      current_sec_ += dt;
      // ratio gives 0 for a phase of no length, which would turn into full alpha here, so that
      // case is set to 0 directly.
      u.set_alpha_ui(img_.get(), hide_sec_ > 0.0f ? 1.0f - ratio(hide_sec_) : 0.0f);
      if (current_sec_ >= hide_sec_) stop();
      break;
    default:
      break;
  }
}
