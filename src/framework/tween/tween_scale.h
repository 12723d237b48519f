// ns_tween::tween_scale: a local-scale tween through the tween library. Sets no completion, so a
// second start is refused until stop_tween or a disable.
#pragma once

#include "engine/core/component.h"
#include "engine/core/vec3.h"
#include "engine/tween/tweener.h"

namespace ns_tween {

class tween_scale : public engine::component {
 public:
  static constexpr const char* TAG = "ns_tween.tween_scale";

  // False for a time not above 0 or while playing.
  bool start_tween(engine::vec3 in_scale_from, engine::vec3 in_scale_to, float in_time, engine::loop_type in_loop_type,
                   engine::ease_type in_ease_type, float in_delay);
  bool stop_tween();
  bool is_playing() const { return is_playing_; }

 protected:
  void on_disable() override { stop_tween(); }
  void on_destroy() override { stop_tween(); }

 private:
  bool is_playing_ = false;
};

}  // namespace ns_tween
