// ns_scene_ingame::camera_move: glides the battle camera to the right towards a target x. A fresh
// move starts at 0.1 units per second and gains the acceleration every second up to the speed
// offset times the party's walking speed; it raises camera_half_arrived when it passes the
// midpoint and camera_arrived when it passes the target, onto which it snaps. A forced move never
// arrives and goes on until the next request. Hears camera_move and camera_pos_x_restore; the
// battle scene steps it with the scaled frame time.
#pragma once

#include "engine/core/vec3.h"
#include "src/framework/core/custom_callback.h"

namespace ns_scene_ingame {

class camera_move : public ns_custom::callback::CustomCallback {
 public:
  static constexpr const char* TAG = "ns_scene_ingame.camera_move";
  static constexpr float ACCERATION_DEFAULT = 50.0f;
  static constexpr float VEL_OFFSET_DEFAULT = 1.5f;
  static constexpr float VEL_START = 0.1f;
  // A non-forced move whose speed limit came out at 0 or below (the party stood still when it
  // was asked) would never arrive: its limit is floored here.
  static constexpr float VEL_MAX_MIN = 0.5f;

  void init() override {}
  bool add_event() override;
  bool remove_event() override;

  void onCameraMove(bool in_is_move_force, engine::vec3 in_target_pos, float in_vel_offset, float in_acceleration);
  void onCameraPosXRestore(float in_value);
  // One step of the move; true when the camera moved or arrived.
  bool update(float in_time_elapsed);
  // vel_max = (in_vel_offset, or 1.5 for 0) x the party's walking speed.
  bool refresh_vel(float in_vel_offset);

  // The camera's local x; 0 without a camera.
  float pos_x() const;
  void set_pos_x(float in_value);

  float vel() const { return vel_; }
  float vel_max() const { return vel_max_; }
  float acceleration() const { return acceleration_; }
  float target_pos_x() const { return target_pos_.x; }
  float target_pos_x_half() const { return target_pos_x_half_; }
  bool is_arrived() const { return is_arrived_; }
  bool is_move_force() const { return is_move_force_; }

 private:
  float vel_ = 0.0f;
  float vel_max_ = 0.0f;
  float acceleration_ = ACCERATION_DEFAULT;
  engine::vec3 target_pos_{};
  float target_pos_x_half_ = 0.0f;
  bool is_arrived_ = true;
  bool is_move_force_ = false;
};

}  // namespace ns_scene_ingame
