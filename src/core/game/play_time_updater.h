// play_time_updater: the scene component that adds one second of play time per second of real
// time (unscaled: game speed, slow motion and pause do not change it), from one second after
// its object is made for as long as the object lives. The play record and the daily missions
// live in later libraries, which install the two hooks.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/component.h"
#include "engine/core/routine.h"

class play_time_updater : public engine::component {
 public:
  static constexpr const char* TAG = "play_time_updater";
  // The daily mission kind that counts played seconds.
  static constexpr int MISSION_DAILY_PLAY_TIME = 9;

  // Adds one played second to the play record; false when the record manager is missing, which
  // ends the counting. Installed by the player library; until then nothing is counted.
  static inline std::function<bool()> add_play_second_hook;
  // Adds to a daily mission's progress (kind, amount). Installed by the missions library.
  static inline std::function<void(int in_type, std::int64_t in_value)> mission_daily_add_value_hook;

 protected:
  // The routine starts the first time the component is live (routines cannot start before).
  void on_enable() override;

 private:
  engine::routine count_play_time();
  bool started_ = false;
};
