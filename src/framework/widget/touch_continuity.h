// touch_continuity: whether a hold-to-repeat button is repeating right now. It is one
// process-wide flag because input couples across screens: list views start no drag while it is
// up. game_info_mgr.is_touch_continuity_ing reads and writes this same flag.
#pragma once

class touch_continuity {
 public:
  static constexpr const char* TAG = "touch_continuity";
  static bool is_active() { return active_; }
  static void set_active(bool in_value) { active_ = in_value; }

 private:
  static inline bool active_ = false;
};
