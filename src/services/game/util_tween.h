// util_tween: the game's one screen shake (a position shake of an object, normally the camera
// parent) and the flag that tells whether it still runs, so that pausing can stop it. The flag
// falls when the SHAKE_ING timer (scaled clock) of the latest shake ends. Plain manager, main
// thread only; made on first use.
#pragma once

#include "src/framework/core/enums.h"

namespace engine {
class game_object;
}

class util_tween {
 public:
  static constexpr const char* TAG = "util_tween";

  static util_tween& instance();

  // The battle manager's effect switch: not in sleep mode and the effects option on.
  bool is_effect_enable() const;

  bool is_shake_ing() const { return is_shake_ing_; }

  // Shakes the object's local x and y by up to in_amount for in_time scaled seconds. Refused
  // for a time or amount not above 0, a null object, effects switched off, or no timer service
  // (the flag could never fall). A running shake of the same object ends first.
  bool shake(engine::game_object* in_game_obj, float in_amount, float in_time);
  // Stops every shake on every object and clears the flag; false when no shake runs.
  bool stop_shake();
  // Stops the shakes of one object only; the flag and its timer stay.
  bool stop_shake(engine::game_object* in_game_obj);
  void onShakeEnd(const obj_list& in_obj_list);

  // Test fixtures: the flag down (nothing else is held).
  void reset() { is_shake_ing_ = false; }

 private:
  util_tween() = default;

  bool is_shake_ing_ = false;
};
