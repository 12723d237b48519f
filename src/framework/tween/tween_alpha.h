// ns_tween::tween_alpha: fades the object's renderer material alpha through the tween library.
// Sets no completion, so it reads as playing until stopped or disabled.
#pragma once

#include "engine/core/component.h"
#include "engine/tween/tweener.h"

namespace ns_tween {

// The setters only store values. start_tween reads them once, so a change made during a fade shows
// after the next stop and start.
class tween_alpha : public engine::component {
 public:
  static constexpr const char* TAG = "ns_tween.tween_alpha";

  // False while a fade is playing, which goes on undisturbed.
  bool start_tween();
  bool stop_tween();

  engine::loop_type loop_type() const { return loop_type_; }
  void set_loop_type(engine::loop_type v) { loop_type_ = v; }
  engine::ease_type ease_type() const { return ease_type_; }
  void set_ease_type(engine::ease_type v) { ease_type_ = v; }
  float duration() const { return duration_; }
  void set_duration(float v) { duration_ = v; }
  float alpha_from() const { return alpha_from_; }
  void set_alpha_from(float v) { alpha_from_ = v; }
  float alpha_to() const { return alpha_to_; }
  void set_alpha_to(float v) { alpha_to_ = v; }
  bool is_playing() const { return is_playing_; }

 protected:
  void on_enable() override { start_tween(); }
  // on_enable and start both ask for the fade; whichever comes second finds is_playing_ set and
  // does nothing.
  void start() override { start_tween(); }
  void on_disable() override { stop_tween(); }
  // Does nothing if on_disable has already stopped the fade.
  void on_destroy() override { stop_tween(); }

 private:
  engine::loop_type loop_type_ = engine::loop_type::none;
  engine::ease_type ease_type_ = engine::ease_type::linear;
  float duration_ = 1.0f;
  float alpha_from_ = 0.0f;
  // Equal to alpha_from_ by default, so the fade shows no change until one of the two is set.
  float alpha_to_ = 0.0f;
  bool is_playing_ = false;
};

}  // namespace ns_tween
