// loading_transition: the full-screen image that fades in before a scene change and out once
// the new scene is ready. target_alpha_ says where it is heading (1 shown or fading in, 0 fading
// out or hidden); asking again for the way it already heads is refused or counted as playing.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "src/framework/tween/tween_alpha_ui_image.h"

class loading_transition : public engine::component {
 public:
  static constexpr const char* TAG = "loading_transition";

  bool show(bool in_is_show_indicator);
  bool hide();
  bool show_tween(float in_time);
  bool hide_tween(float in_time);
  bool play_tween(float in_src_alpha, float in_dest_alpha, float in_time, std::function<void()> in_callback);
  void stop_tween();

  float time() const { return time_; }
  // Values below 0.1 store the builder-set time instead.
  void set_time(float in_value) { time_ = in_value < 0.1f ? origin_time_ : in_value; }
  bool is_visible() const { return game_obj().active_self(); }
  float alpha() const { return tween_ ? tween_->get_alpha() : 0.0f; }
  float target_alpha() const { return target_alpha_; }

  // Builder wiring: the fade time and the image's tween.
  void set_up(float in_time, ns_tween::tween_alpha_ui_image* in_tween) {
    time_ = in_time;
    origin_time_ = in_time;
    tween_ = in_tween;
  }

 protected:
  void awake() override;

 private:
  float time_ = 1.0f;
  engine::ref<ns_tween::tween_alpha_ui_image> tween_;
  float target_alpha_ = 0.0f;
  float origin_time_ = -1.0f;
};
