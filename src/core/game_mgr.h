// game_mgr: the game manager. This part holds the frame clock: the unscaled seconds of this
// frame (refreshed once per frame by time_updater) and the scaled seconds the engine gives.
// Clocks, relogin, quit and data loading join it later. Plain manager, main thread only.
#pragma once

class game_mgr {
 public:
  static constexpr const char* TAG = "game_mgr";

  static game_mgr& instance();

  // time_elapsed_origin_ = the engine's frame seconds without the time scale (1 / target frame
  // rate while the time scale is 0). The name is the one every caller uses.
  bool time_udpate();

  // Unscaled seconds of this frame: the clock of unscaled delays and user-interface waits.
  float time_elapsed_origin() const { return time_elapsed_origin_; }
  // Scaled seconds of this frame (game speed, slow motion and pause change it).
  float time_elapsed() const;

  // Test fixtures: back to the state before the first time_udpate.
  void reset_frame_clock() { time_elapsed_origin_ = 0.0f; }

 private:
  game_mgr() = default;

  float time_elapsed_origin_ = 0.0f;
};
