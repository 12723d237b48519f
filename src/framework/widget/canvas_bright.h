// canvas_bright: the full-screen flash overlay: the image fades in, holds, then fades out on the
// scaled clock. The first one survives scene changes; a later one removes itself.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

class canvas_bright : public engine::component {
 public:
  static constexpr const char* TAG = "canvas_bright";
  enum class state : int { NONE = 0, SHOW = 1, DELAY = 2, HIDE = 3 };

  static canvas_bright* instance() { return instance_.get(); }

  bool start(float in_show_sec, float in_delay_sec, float in_hide_sec);
  bool stop();
  void set_state_show() { set_state(state::SHOW); }
  void set_state_delay() { set_state(state::DELAY); }
  void set_state_hide() { set_state(state::HIDE); }
  bool refresh_camera();

  state get_state() const { return state_; }
  void set_canvas(engine::ui::canvas* in_canvas) { canvas_ = in_canvas; }
  void set_img(engine::ui::image* in_img) { img_ = in_img; }

 protected:
  void awake() override;
  void update() override;

 private:
  void set_state(state in_state) {
    current_sec_ = 0.0f;
    state_ = in_state;
  }
  // 0 to 1 over [0, in_sec]; 0 for a phase of no length.
  float ratio(float in_sec) const;

  static inline engine::ref<canvas_bright> instance_;
  engine::ref<engine::ui::canvas> canvas_;
  engine::ref<engine::ui::image> img_;
  float current_sec_ = 0.0f;
  float show_sec_ = -1.0f;
  float delay_sec_ = -1.0f;
  float hide_sec_ = -1.0f;
  state state_ = state::NONE;
};
