// btn_setting: writes its five state colours into the button on its object, at creation and
// from init, keeping the button's own colour multiplier.
#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"

class btn_setting : public engine::component {
 public:
  static constexpr const char* TAG = "btn_setting";

  void init() { reset_setting(); }
  // False when its object has no button.
  bool reset_setting();

  engine::color normal_color_{1.0f, 1.0f, 1.0f, 1.0f};
  engine::color highlight_color_{0.8f, 0.8f, 0.8f, 1.0f};
  engine::color pressed_color_{0.5f, 0.5f, 0.5f, 1.0f};
  engine::color selected_color_{1.0f, 1.0f, 1.0f, 1.0f};
  engine::color disabled_color_{0.8f, 0.8f, 0.8f, 0.5f};

 protected:
  void awake() override { reset_setting(); }
};
