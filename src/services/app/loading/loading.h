// loading: the full-screen loading panel, "Loading" followed by 0 to 5 dots that grow and
// shrink every 0.7 s while the panel is visible; faded in and out by the alpha tween on its own
// object. Lives under the persistent loading canvas.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"
#include "src/framework/tween/tween_alpha_ui_renderer.h"

class loading : public engine::component {
 public:
  static constexpr const char* TAG = "loading";
  static constexpr float DOT_SECONDS = 0.7f;

  // False when already visible, or without its tween.
  bool show(bool in_use_tween, float in_duration);
  // False when not visible, or without its tween.
  bool hide(bool in_use_tween, float in_duration);
  bool reset();
  bool refresh_text();

  // The panel's component is active and enabled (the panel is visible).
  bool is_active() const { return is_active_and_enabled(); }
  int dot_count() const { return dot_count_; }
  engine::ui::text* txt() const { return txt_.get(); }
  ns_tween::tween_alpha_ui_renderer* tween() const { return tween_.get(); }

 protected:
  void on_enable() override;

 private:
  void set_up();
  engine::routine dot_routine();

  engine::ref<engine::ui::text> txt_;
  engine::ref<ns_tween::tween_alpha_ui_renderer> tween_;
  engine::routine_handle routine_;
  int dot_count_ = 0;
  int add_offset_ = 1;
};
