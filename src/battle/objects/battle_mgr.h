// battle_mgr: the one process-wide object that stands for the running battle. This part carries
// the sleep mode (the idle game's battery-saving screen) and the two display switches derived
// from it, which every battle visual asks before it shows anything. Its teams, lookups and
// battle events join it with the team containers. Made on first use; lives for the process.
// Main thread only.
#pragma once

class battle_mgr {
 public:
  static constexpr const char* TAG = "battle_mgr";

  static battle_mgr& instance();

  void init() {}

  bool is_sleep_mode() const { return is_sleep_mode_; }
  // A change applies the frame rate, raises the hub's sleep-mode event and, going to sleep,
  // stops the background music; setting the current value does nothing.
  void set_is_sleep_mode(bool in_value);
  // Sleep mode to restore after the main stage reloads itself through a bounce scene.
  bool is_sleep_mode_reserved() const { return is_sleep_mode_reserved_; }
  void set_is_sleep_mode_reserved(bool in_value) { is_sleep_mode_reserved_ = in_value; }

  // Effects and particles: awake and the player's effect setting on.
  bool is_effect_enable() const;
  // Damage numbers and kill counters: awake and the player's damage setting on.
  bool is_damage_enable() const;

  // Test fixtures: both flags back to their start values, without the side effects of a change.
  void reset_for_test() {
    is_sleep_mode_ = false;
    is_sleep_mode_reserved_ = false;
  }

 private:
  battle_mgr() = default;

  bool is_sleep_mode_ = false;
  bool is_sleep_mode_reserved_ = false;
};
