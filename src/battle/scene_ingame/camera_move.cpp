/*
 * Steps the battle camera along x: a move request stores the journey, and each update advances it
 * until arrival. A position restore shifts camera and journey together, so it can come in the
 * middle of a move.
 */
#include "src/battle/scene_ingame/camera_move.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "src/app/shell/camera_mgr.h"
#include "src/battle/unit/hero/hero_mgr.h"
#include "src/core/game/game_event_mgr.h"

namespace ns_scene_ingame {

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

void camera_move::onCameraMove(bool in_is_move_force, engine::vec3 in_pos, float in_vel_offset, float in_acceleration) {
  const engine::camera* cam = ns_camera::camera_mgr::instance().camera();
  // Without a camera the start x cannot be read, so the request is dropped and no arrival is
  // raised.
  if (!cam) return;
  is_move_force_ = in_is_move_force;
  start_x_ = cam->transform().local_position().x;
  target_x_ = in_pos.x;
  vel_offset_ = in_vel_offset > 0.0f ? in_vel_offset : DEFAULT_VEL_OFFSET;
  acceleration_ = in_acceleration > 0.0f ? in_acceleration : DEFAULT_ACCELERATION;
  did_half_ = false;
  vel_ = 0.0f;
  // An unforced target level with the camera or left of it leaves nothing to travel: arrival is
  // raised at once, half way is not.
  is_moving_ = in_is_move_force || target_x_ > start_x_;
  if (!is_moving_) game_event_mgr::instance().dispatch_camera_arrived();
}

void camera_move::onCameraPosXRestore(float in_value) {
  if (engine::camera* cam = ns_camera::camera_mgr::instance().camera()) {
    cam->transform().translate({-in_value, 0.0f, 0.0f});
  }
  // Camera 120, start 100, target 200 and a restore of 100 give 20, 0 and 100: still 80 to go.
  start_x_ -= in_value;
  target_x_ -= in_value;
}

bool camera_move::update(float in_time_elapsed) {
  engine::camera* cam = ns_camera::camera_mgr::instance().camera();
  if (!is_moving_ || !cam || in_time_elapsed <= 0.0f) return false;
  const float max_vel = vel_offset_ * ns_unit::hero::hero_mgr::instance().get_move_vel(ns_team::team_enum::team_type::MY_TEAM);
  // With offset 1.5 and party speed 4 the cap is 6; at acceleration 50, steps of 0.1 give 5, then
  // 6.
  vel_ = std::min(vel_ + acceleration_ * in_time_elapsed, std::max(max_vel, 0.0f));
  engine::vec3 p = cam->transform().local_position();
  p.x += vel_ * in_time_elapsed;
  if (is_move_force_) {
    cam->transform().set_local_position(p);
    return true;
  }
  if (p.x >= target_x_) p.x = target_x_;
  cam->transform().set_local_position(p);
  if (!did_half_ && p.x >= (start_x_ + target_x_) * 0.5f) {
    did_half_ = true;
    game_event_mgr::instance().dispatch_camera_half_arrived();
  }
  if (p.x >= target_x_) {
    // Cleared before the dispatch, so a listener may request the next move from inside it.
    is_moving_ = false;
    game_event_mgr::instance().dispatch_camera_arrived();
  }
  return true;
}

}  // namespace ns_scene_ingame
