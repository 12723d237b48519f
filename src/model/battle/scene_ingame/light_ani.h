// ns_scene_ingame::light_ani: a breathing light; its intensity sweeps from min to max and back
// over 2 x time unscaled seconds, endlessly, from a random start point. A sweep time <= 0 leaves
// the light at its authored intensity.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/light.h"

namespace ns_scene_ingame {

class light_ani : public engine::component {
 public:
  static constexpr const char* TAG = "ns_scene_ingame.light_ani";

  void set_light(engine::light* in_light) { light_ = in_light; }
  void set_sweep(float in_intensity_min, float in_intensity_max, float in_time) {
    intensity_min_ = in_intensity_min;
    intensity_max_ = in_intensity_max;
    time_ = in_time;
  }
  void set_current_time(float in_value) { current_time_ = in_value; }

  void init();
  // One step of the sweep by in_time_elapsed unscaled seconds; false when nothing is driven.
  bool step(float in_time_elapsed);
  bool check_border();

  float current_time() const { return current_time_; }
  float offset() const { return offset_; }

 protected:
  void awake() override { init(); }
  void update() override;

 private:
  engine::ref<engine::light> light_;
  float intensity_min_ = 0.0f;
  float intensity_max_ = 1.0f;
  float time_ = 1.0f;
  float offset_ = 1.0f;
  float current_time_ = 0.0f;
};

}  // namespace ns_scene_ingame
