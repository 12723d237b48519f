/*
 * Carries a decoration along with the camera by adding the camera's x change since the previous
 * late pass to its own local x.
 */
#include "src/model/battle/scene_ingame/move_along_camera.h"

#include "engine/core/transform.h"
#include "src/services/app/shell/camera_mgr.h"

namespace ns_scene_ingame {

bool move_along_camera::reset_pos(float in_left, float in_right) {
  (void)in_left;
  (void)in_right;
  return false;
}

bool move_along_camera::reset_prev_camera_pos() {
  camera_pos_x_prev_ = camera_pos_x();
  return true;
}

// Only the change from paused to running takes the camera x again. If the camera went from 10 to
// 14 during the pause, the follower would otherwise jump by 4 on resuming.
void move_along_camera::set_is_move_pause(bool in_value) {
  if (is_move_pause_ && !in_value) reset_prev_camera_pos();
  is_move_pause_ = in_value;
}

// With the camera going from 10 to 10.5, a follower at 3 moves to 3.5; the stored x is then
// updated so the same distance is not added twice.
bool move_along_camera::check_camera_move_along_camera() {
  const float x = camera_pos_x();
  bool moved = false;
  if (x != camera_pos_x_prev_) {
    const float d = x - camera_pos_x_prev_;
    if (d != 0.0f) {
      set_pos_x(pos_x() + d);
      moved = true;
    }
  }
  camera_pos_x_prev_ = x;
  return moved;
}

void move_along_camera::late_update() {
  if (!is_move_pause_) check_camera_move_along_camera();
}

float move_along_camera::camera_pos_x() const { return ns_camera::camera_mgr::instance().camera_local_x(); }
float move_along_camera::pos_x() const { return transform().local_position().x; }

void move_along_camera::set_pos_x(float in_value) {
  engine::vec3 p = transform().local_position();
  p.x = in_value;
  transform().set_local_position(p);
}

}  // namespace ns_scene_ingame
