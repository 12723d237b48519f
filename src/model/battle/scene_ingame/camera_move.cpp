/*
 * Moves the camera's x in small steps: a move request fixes the target, midpoint, acceleration and
 * speed limit, and update then advances the position and the speed until the target is passed. The
 * position lives in the camera itself and is read afresh at each step, while the speed and the
 * arrival flag live here.
 */
#include "src/model/battle/scene_ingame/camera_move.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "src/services/app/shell/camera_mgr.h"
#include "src/model/battle/unit/hero/hero_mgr.h"
#include "src/services/game/game_event_mgr.h"

namespace ns_scene_ingame {

namespace {
float walking_speed() {
  return ns_unit::hero::hero_mgr::instance().get_move_vel(ns_team::team_enum::team_type::MY_TEAM);
}
}  // namespace

bool camera_move::add_event() {
  if (!CustomCallback::add_event()) return false;
  game_event_mgr::instance().event_camera_move.add(this, &camera_move::onCameraMove);
  game_event_mgr::instance().event_camera_pos_x_restore.add(this, &camera_move::onCameraPosXRestore);
  return true;
}

bool camera_move::remove_event() {
  if (!CustomCallback::remove_event()) return false;
  game_event_mgr::instance().event_camera_move.remove(this, &camera_move::onCameraMove);
  game_event_mgr::instance().event_camera_pos_x_restore.remove(this, &camera_move::onCameraPosXRestore);
  return true;
}

float camera_move::pos_x() const {
  const engine::camera* cam = ns_camera::camera_mgr::instance().camera();
  return cam ? cam->transform().local_position().x : 0.0f;
}

void camera_move::set_pos_x(float in_value) {
  engine::camera* cam = ns_camera::camera_mgr::instance().camera();
  if (!cam) return;
  engine::vec3 p = cam->transform().local_position();
  p.x = in_value;
  cam->transform().set_local_position(p);
}

void camera_move::onCameraMove(bool in_is_move_force, engine::vec3 in_target_pos, float in_vel_offset,
                               float in_acceleration) {
  // A request made during a running move keeps the current speed. From rest it begins at
  // VEL_START, which has to be above 0 because update refuses to step at speed 0.
  if (is_arrived_) vel_ = VEL_START;
  is_move_force_ = in_is_move_force;
  target_pos_ = in_target_pos;
  acceleration_ = in_acceleration > 0.0f ? in_acceleration : ACCERATION_DEFAULT;
  is_arrived_ = false;
  target_pos_x_half_ = (pos_x() + target_pos_.x) * 0.5f;
  refresh_vel(in_vel_offset);
  // The negated comparison also catches a NaN limit, which a plain <= 0 test would let through.
  if (!is_move_force_ && !(vel_max_ > 0.0f)) vel_max_ = VEL_MAX_MIN;
}

void camera_move::onCameraPosXRestore(float in_value) {
  if (in_value > 0.0f) set_pos_x(pos_x() - in_value);
}

bool camera_move::refresh_vel(float in_vel_offset) {
  // With a walking speed of 4, offset 0 gives 1.5 x 4 = 6 and offset 2 gives 8.
  vel_max_ = (in_vel_offset == 0.0f ? VEL_OFFSET_DEFAULT : in_vel_offset) * walking_speed();
  return true;
}

bool camera_move::update(float in_time_elapsed) {
  if (!is_move_force_ && is_arrived_) return false;
  if (!(in_time_elapsed > 0.0f) || !(vel_ > 0.0f)) return false;
  const float old_x = pos_x();
  // The step uses the speed from before the gain: at speed 0.1, acceleration 50 and 0.02 s, x
  // grows by 0.002 and the speed then becomes 1.1, or vel_max_ if that is lower.
  const float new_x = old_x + vel_ * in_time_elapsed;
  vel_ = std::min(vel_ + acceleration_ * in_time_elapsed, vel_max_);
  if (is_move_force_) {
    set_pos_x(new_x);
    return true;
  }
  if (new_x > target_pos_.x) {
    set_pos_x(target_pos_.x);
    vel_ = 0.0f;
    is_arrived_ = true;
    // The state is settled before this call, so a listener that asks for the next move from inside
    // it finds is_arrived_ true and starts again from VEL_START.
    game_event_mgr::instance().dispatch_camera_arrived();
    return true;
  }
  // Raised just on the step that crosses the midpoint, while the camera still stands at old_x. A
  // step long enough to pass the target has already returned above and skips it.
  if (old_x < target_pos_x_half_ && new_x >= target_pos_x_half_) game_event_mgr::instance().dispatch_camera_half_arrived();
  set_pos_x(new_x);
  return true;
}

}  // namespace ns_scene_ingame
