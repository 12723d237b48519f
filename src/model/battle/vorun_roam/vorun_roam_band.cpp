/*
 * Places a banded vorun and decides when it turns. Both borders are worked out from the camera's
 * current left edge on each call, so the band travels with the camera, while placement starts from
 * the chapter edge passed in.
 */
#include "src/model/battle/vorun_roam/vorun_roam_band.h"

#include "src/services/app/shell/camera_mgr.h"

namespace ns_vorun_roam {

bool vorun_roam_band::init() {
  vorun_roam::init();
  play_ani(first_ani_, is_first_ani_loop_);
  return true;
}

bool vorun_roam_band::reset_pos(float in_left, float in_right) {
  (void)in_right;
  set_pos_x(in_left + border_offset_left_ + width_half_);
  dir_ = dir::RIGHT;
  refresh_model_dir();
  return true;
}

bool vorun_roam_band::check_border() {
  if (!does_turn_) return false;
  const float x = pos_x();
  // With the camera's left edge at 10 and offsets 5 and 6, the turns come at 15 and 16.
  if (dir_ == dir::LEFT && x - width_half_ <= border_left()) return turn(dir::RIGHT);
  if (dir_ == dir::RIGHT && x - width_half_ >= border_right()) return turn(dir::LEFT);
  return false;
}

float vorun_roam_band::border_left() const {
  return ns_camera::camera_mgr::instance().camera_left() + border_offset_left_;
}

float vorun_roam_band::border_right() const {
  return ns_camera::camera_mgr::instance().camera_left() + border_offset_right_;
}

}  // namespace ns_vorun_roam
