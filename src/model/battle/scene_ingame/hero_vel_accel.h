// ns_scene_ingame::hero_vel_accel: ramps the party's walking speed from one value to another at a
// constant rate, on event_hero_vel_accel (the heroes stand still and speed up when the main stage
// leaves for another scene and when a dungeon's camera arrives). The battle scene makes it when it
// starts, steps it each frame with the scaled frame time after the camera mover, and disposes it
// when it ends. The ramp ends when the speed passes the target, which it then takes.
#pragma once

#include "src/framework/core/custom_callback.h"

namespace ns_scene_ingame {

class hero_vel_accel : public ns_custom::callback::CustomCallback {
 public:
  static constexpr const char* TAG = "ns_scene_ingame.hero_vel_accel";

  void init() override {}
  bool add_event() override;
  bool remove_event() override;

  void onHeroVelAccel(float in_vel_start, float in_vel_target, float in_accel);
  // One ramp step; writes the walking speed of my team.
  bool update(float in_time_elapsed);
  bool stop();

  float vel() const { return vel_; }
  bool is_playing() const { return is_playing_; }

 private:
  float vel_ = 0.0f;
  float vel_start_ = 0.0f;
  float vel_target_ = 0.0f;
  float accel_ = 0.0f;
  bool is_playing_ = false;
};

}  // namespace ns_scene_ingame
