// btn_continuity: the press-and-hold repeat button. A press touches once; holding touches again
// after 0.2 s, then after a wait shortened by 0.1 s each time down to 0.01 s (so at most once a
// frame), counted on the unscaled frame clock; time beyond a threshold is dropped. Any scrolling
// releases the hold, as do enabling and disabling. While held, game_info_mgr's
// is_touch_continuity_ing is set, so list views start no drag meanwhile.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_down_handler.h"
#include "engine/ui/pointer_up_handler.h"
#include "src/framework/widget/continuity_help.h"
#include "src/framework/core/event.h"
#include "src/framework/core/mouse_state.h"

class btn_continuity : public engine::component,
                       public engine::ui::pointer_down_handler,
                       public engine::ui::pointer_up_handler {
 public:
  static constexpr const char* TAG = "btn_continuity";

  // Raised at the press and at every repeat.
  ns_custom::event<void()> event_touch;

  void on_pointer_down(engine::ui::pointer_event_data& e) override;
  void on_pointer_up(engine::ui::pointer_event_data& e) override;
  // The release; false when not held. Screens call it when a repeated action is refused.
  bool reset();
  void do_touch();
  bool hide_continuity_help();
  bool show_continuity_help();
  virtual void init();

  mouse_state::state state() const { return state_; }
  float touch_interval() const { return touch_interval_; }
  void set_continuity_help(continuity_help* in_help) { continuity_help_ = in_help; }
  continuity_help* help() const { return continuity_help_.get(); }

 protected:
  void awake() override { init(); }
  void on_enable() override {
    reset();
    hide_continuity_help();
  }
  void on_disable() override;
  void on_destroy() override { event_touch.clear(); }
  void update() override;

  engine::ref<continuity_help> continuity_help_;
  float touch_interval_start_ = 0.2f;
  float touch_interval_sub_ = 0.1f;
  float touch_interval_min_ = 0.01f;
  float touch_interval_ = 0.2f;
  float current_time_ = 0.0f;
  mouse_state::state state_ = mouse_state::state::UP;
};
