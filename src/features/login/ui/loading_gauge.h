// ns_scene_login::loading_gauge: the login's fill bar with "Loading" and the percentage, in the
// player's language. It follows every progress report of the login (clamped to 0..100) and every
// language load, runs its dots (0 to 5 and back, one step every 0.7 s of scaled time) while it is
// visible, and hides at touch to start.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/framework/core/component_custom_callback.h"

namespace ns_scene_login {

class loading_gauge : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_scene_login.loading_gauge";
  static constexpr float DOT_STEP_SEC = 0.7f;

  bool add_event() override;
  bool remove_event() override;
  bool reset();
  void onProgress(int in_percent);
  void onTouchImgShow();
  void onLangLoaded();
  bool refresh_gauge();
  bool refresh_text();
  // The text of "LOADING_GAUGE" with {0} the dots and {1} the percentage ("Loading..42%"); before
  // any language is loaded, the English form.
  static std::string str_text(int in_dot_count, int in_percent);

  int percent() const { return percent_; }
  int dot_count() const { return dot_count_; }
  void set_widgets(engine::ui::image* in_img, engine::ui::text* in_txt) {
    img_ = in_img;
    txt_ = in_txt;
  }

 protected:
  void start() override;
  void on_enable() override;
  void on_disable() override;

 private:
  engine::routine update_text();

  engine::ref<engine::ui::image> img_;
  engine::ref<engine::ui::text> txt_;
  engine::routine_handle dots_;
  bool has_dots_ = false;
  int dot_count_ = 0;
  int add_offset_ = 1;
  int percent_ = 0;
};

}  // namespace ns_scene_login
