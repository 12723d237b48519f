// ns_tween::tween_rotation: a rotation to set Euler angles through the tween library. Starts on
// its first frame; sets no completion, so it reads as playing until stopped or disabled.
#pragma once

#include "engine/core/component.h"
#include "engine/core/vec3.h"
#include "engine/tween/tweener.h"

namespace ns_tween {

class tween_rotation : public engine::component {
 public:
  static constexpr const char* TAG = "ns_tween.tween_rotation";

  bool start_tween();
  bool stop_tween();

  void set_value(engine::vec3 v) { value_ = v; }
  void set_duration(float v) { duration_ = v; }
  void set_loop_type(engine::loop_type v) { loop_type_ = v; }
  void set_ease_type(engine::ease_type v) { ease_type_ = v; }
  void set_is_auto_play(bool v) { is_auto_play_ = v; }
  bool is_playing() const { return is_playing_; }

 protected:
  void on_enable() override {
    if (is_auto_play_) start_tween();
  }
  void start() override { start_tween(); }
  void on_disable() override { stop_tween(); }
  void on_destroy() override { stop_tween(); }

 private:
  engine::loop_type loop_type_ = engine::loop_type::none;
  engine::ease_type ease_type_ = engine::ease_type::linear;
  float duration_ = 1.0f;
  float speed_ = 1.0f;  // kept for the template data; nothing reads it
  engine::vec3 value_{};
  bool is_auto_play_ = true;
  bool is_playing_ = false;
};

}  // namespace ns_tween
