// light_color_rot: swings the colour of the light on its object between two colours and back,
// once every two durations of game time.
#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/light.h"

class light_color_rot : public engine::component {
 public:
  static constexpr const char* TAG = "light_color_rot";

  float duration = 5.0f;
  engine::color color_src = engine::color(1.0f, 1.0f, 1.0f, 1.0f);
  engine::color color_dest = engine::color(1.0f, 0.92156863f, 0.015686275f, 1.0f);

  // The swing's progress (0 at color_src, 1 at color_dest) at a game time.
  static float progress(double in_game_time, float in_duration);

 protected:
  void start() override;
  void update() override;

 private:
  engine::ref<engine::light> light_;
};
