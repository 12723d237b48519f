// continuity_help: the hint bubble of a hold button. Each show keeps it up for one more second
// of real time, so it stays while repeats keep coming and hides 1 s after the last one.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"

class continuity_help : public engine::component {
 public:
  static constexpr const char* TAG = "continuity_help";
  static constexpr float HIDE_DELAY = 1.0f;

  // False when the object is not active after showing it.
  bool show();
  bool hide();

 private:
  engine::routine hide_delay();
  engine::routine_handle delay_;
};
