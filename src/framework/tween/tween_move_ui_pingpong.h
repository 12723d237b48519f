// ns_tween::tween_move_ui_pingpong: an endless bob of a UI element around its resting place:
// out by -swing, over to +swing, back home, in a period drawn anew between two bounds each round.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/vec2.h"
#include "engine/ui/rect_transform.h"

namespace ns_tween {

class tween_move_ui_pingpong : public engine::component {
 public:
  static constexpr const char* TAG = "ns_tween.tween_move_ui_pingpong";

  bool start_tween();
  bool start_tween_internal(engine::vec2 in_pos_to, float in_time, std::function<void()> in_callback);
  void onUpdate(engine::vec2 in_pos);
  bool do_step1();
  void onStep1Complete();
  void onStep2Complete();
  void onStep3Complete() { start_tween(); }
  bool stop_tween();

  // The object's own UI rectangle, looked up on each use.
  engine::ui::rect_transform* rect_transform() const;
  engine::vec2 anchord_pos() const;
  void set_anchord_pos(engine::vec2 in_pos);

  void set_times(float in_min, float in_max) {
    time_min_ = in_min;
    time_max_ = in_max;
  }
  void set_move_pos(engine::vec2 v) { move_pos_ = v; }
  engine::vec2 default_pos() const { return default_pos_; }
  float time() const { return time_; }

 protected:
  void awake() override;
  void on_enable() override { start_tween(); }
  void on_disable() override { stop_tween(); }
  void on_destroy() override { stop_tween(); }

 private:
  float time_min_ = 1.0f;
  float time_max_ = 1.0f;
  engine::vec2 move_pos_{};
  engine::vec2 default_pos_{};
  float time_ = 0.0f;
};

}  // namespace ns_tween
