// ns_scene_ingame::util_game_end_checker: every 5 s of scaled battle time asks the controller
// whether the fight is failed (first) or cleared.
#pragma once

namespace ns_scene_ingame {

class controller_abstract;

class util_game_end_checker {
 public:
  static constexpr float TARGET_TIME = 5.0f;

  bool reset() {
    time_ = 0.0f;
    return true;
  }
  // True when the check ended the fight.
  bool update(float in_time_elapsed, controller_abstract* in_controller);
  float time() const { return time_; }

 private:
  float time_ = 0.0f;
};

}  // namespace ns_scene_ingame
