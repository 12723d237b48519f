// ns_tween::tween_move_ui: moves a UI rectangle's anchored position with a linear value tween;
// the completion is a bound callback.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec2.h"
#include "engine/ui/rect_transform.h"

namespace ns_tween {

class tween_move_ui : public engine::component {
 public:
  static constexpr const char* TAG = "ns_tween.tween_move_ui";

  // A time not above 0 sets the position at once and calls nothing. True either way.
  bool start_tween(engine::vec2 in_pos_to, float in_time, std::function<void()> in_callback);
  void onUpdate(engine::vec2 in_pos);
  bool stop_tween();

  engine::vec2 anchord_pos() const;
  void set_anchord_pos(engine::vec2 in_pos);
  void set_rect_transform(engine::ui::rect_transform* in_rt) { rect_transform_ = in_rt; }

 protected:
  void on_destroy() override { stop_tween(); }

 private:
  engine::ref<engine::ui::rect_transform> rect_transform_;
};

}  // namespace ns_tween
