// game_info_mgr: the player's game settings. This part holds the run state (NORMAL, SLOW,
// PAUSE), the game speed and the engine time scale that follows from them; options, identity and
// saving join it later. None of the run state is saved. Plain manager, main thread only.
#pragma once

#include <functional>

class game_info_mgr {
 public:
  static constexpr const char* TAG = "game_info_mgr";

  enum class game_state : int { NORMAL = 0, SLOW = 1, PAUSE = 2 };
  static constexpr float SLOW_TIME_SCALE = 0.2f;

  static game_info_mgr& instance();

  // Back to a new instance's run state, with the engine's time scale at 1.
  bool init();

  float game_speed() const { return game_speed_; }
  // Clamped to [1, 5]; a change raises event_game_speed_refresh and reapplies the time scale.
  void set_game_speed(float in_value);
  float game_speed_battle() const { return game_speed_battle_; }

  bool is_pause() const { return current_state_ == game_state::PAUSE; }
  void set_is_pause(bool in_value);
  void set_is_slow(bool in_value);
  // Records the state without touching the time scale.
  void set_current_state(game_state in_value);
  game_state current_state() const { return current_state_; }
  game_state prev_state() const { return prev_state_; }

  // Sets the engine's time scale for the current state.
  bool refresh_time_scale();

  // Stops a running screen shake when the game pauses; installed by the tween utilities.
  std::function<bool()> stop_shake_hook;

 private:
  game_info_mgr() = default;
  float time_scale_for(game_state in_state) const;
  static void apply_time_scale(float in_scale);

  float game_speed_ = 1.0f;
  float game_speed_battle_ = 1.0f;
  game_state current_state_ = game_state::NORMAL;
  game_state prev_state_ = game_state::NORMAL;
};
