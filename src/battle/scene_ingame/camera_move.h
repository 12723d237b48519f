// ns_scene_ingame::camera_move: moves the battle camera to the right, after a target x or (forced)
// without one, at up to the speed offset times the party's walking speed, raising camera_half_arrived
// once half way and camera_arrived at the target. Hears camera_move and camera_pos_x_restore.
// least form: the speed ramps up by the acceleration but never eases in to the target, and the
// hero speed-up that shares the party's walking speed is not built.
#pragma once

#include "engine/core/vec3.h"
#include "src/core/custom_callback.h"

namespace ns_scene_ingame {

class camera_move : public ns_custom::callback::CustomCallback {
 public:
  static constexpr const char* TAG = "ns_scene_ingame.camera_move";
  static constexpr float DEFAULT_VEL_OFFSET = 1.5f;
  static constexpr float DEFAULT_ACCELERATION = 50.0f;

  void init() override {}
  bool add_event() override;
  bool remove_event() override;

  void onCameraMove(bool in_is_move_force, engine::vec3 in_pos, float in_vel_offset, float in_acceleration);
  void onCameraPosXRestore(float in_value);
  // One step of scaled time; false while the camera stands.
  bool update(float in_time_elapsed);

  bool is_moving() const { return is_moving_; }
  bool is_move_force() const { return is_move_force_; }
  float target_x() const { return target_x_; }

 private:
  bool is_moving_ = false;
  bool is_move_force_ = false;
  bool did_half_ = false;
  float start_x_ = 0.0f;
  float target_x_ = 0.0f;
  float vel_ = 0.0f;
  float vel_offset_ = DEFAULT_VEL_OFFSET;
  float acceleration_ = DEFAULT_ACCELERATION;
};

}  // namespace ns_scene_ingame
