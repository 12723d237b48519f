// ns_tween::tween_rotation_slot: an endless spin about the screen axis on the scaled clock.
#pragma once

#include "engine/core/component.h"

namespace ns_tween {

class tween_rotation_slot : public engine::component {
 public:
  static constexpr const char* TAG = "ns_tween.tween_rotation_slot";
  enum class dir : int { CLOCKWISE = 0, COUNTERCLOCKWISE = 1 };

  bool play() {
    is_playing_ = true;
    return true;
  }
  bool stop() {
    is_playing_ = false;
    return true;
  }
  // One frame's turn over dt seconds.
  void step(float in_dt);

  void set_speed(float v) { speed_ = v; }
  void set_dir(dir v) { dir_ = v; }
  float current_rot() const { return current_rot_; }
  void set_current_rot(float v) { current_rot_ = v; }
  bool is_playing() const { return is_playing_; }

 protected:
  void awake() override { is_playing_ = true; }
  void update() override;

 private:
  float speed_ = 10.0f;
  dir dir_ = dir::CLOCKWISE;
  float current_rot_ = 0.0f;
  bool is_playing_ = false;
};

}  // namespace ns_tween
