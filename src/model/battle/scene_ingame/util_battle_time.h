// ns_scene_ingame::util_battle_time: the countdown of a timed fight. It may wait for the first
// attack (paused) and raises battle_time_refresh with the time left on every step it moves.
#pragma once

namespace ns_scene_ingame {

class util_battle_time {
 public:
  float total_time() const { return total_time_; }
  void set_total_time(float in_value) { total_time_ = in_value; }
  float time() const { return time_; }
  void set_time(float in_value) { time_ = in_value; }
  bool is_pause() const { return is_pause_; }
  void set_is_pause(bool in_value) {
    if (is_pause_ != in_value) is_pause_ = in_value;
  }

  // A new countdown of in_time seconds (30 below 1 second), paused until battle_start when asked.
  bool reset(bool in_is_pause_before_attack, float in_time);
  // True when the time is up.
  bool update(float in_time_elapsed);
  bool battle_start();
  bool dispatch_refresh() const;

 private:
  float total_time_ = 0.0f;
  float time_ = 0.0f;
  bool is_pause_ = false;
};

}  // namespace ns_scene_ingame
