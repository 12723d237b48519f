// play_time_updater: the scene component that adds one second of play time per second of real
// time (unscaled: game speed, slow motion and pause do not change it), from one second after
// its object is made for as long as the object lives: each second raises the hub's play_second
// (the play record and the daily mission PLAY_TIME count it).
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"

class play_time_updater : public engine::component {
 public:
  static constexpr const char* TAG = "play_time_updater";

 protected:
  // The routine starts the first time the component is live (routines cannot start before).
  void on_enable() override;

 private:
  engine::routine count_play_time();
  bool started_ = false;
};
