// ns_tutorial::tutorial_ui: the tutorial screen the runner's events draw: the dimming mask, the
// bobbing guide arrow, the message line, the two talk boxes (left and right speaker) and the skip
// button. It keeps the mask's last alpha, so a request that keeps or fades from "the current
// alpha" continues from it. Made by the tutorial controller from its template, destroyed when the
// tutorial ends.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "src/features/tutorial/tutorial_defs.h"
#include "src/features/tutorial/ui/talk.h"
#include "src/features/tutorial/ui/tutorial_mask.h"
#include "src/framework/core/component_custom_callback.h"

namespace engine::ui {
class button;
class image;
class text;
}  // namespace engine::ui

namespace ns_tutorial {

class tutorial_ui : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "tutorial.tutorial_ui";

  struct widgets {
    tutorial_mask* mask = nullptr;
    engine::ui::image* img_arrow = nullptr;
    engine::ui::button* btn_skip = nullptr;
    engine::ui::text* txt_msg = nullptr;
    talk* talk_left = nullptr;
    talk* talk_right = nullptr;
  };
  void set_widgets(const widgets& in_widgets);

  bool add_event() override;
  bool remove_event() override;

  // Touch off, the whole canvas covered at the current alpha, arrow, message and talks hidden,
  // the skip button shown.
  bool reset();
  bool set_talk(talk* in_talk, const talk_def& in_def);
  bool set_msg(const std::string& in_text);
  bool reset_mask();
  bool set_visible_obj(engine::component* in_component, bool in_visible);

  void onReset() { reset(); }
  void onMaskSet(const mask_def& in_mask);
  void onMaskTouchEnable(bool in_is_enable);
  void onTalkShow(const talk_def& in_talk);
  void onMsgShow(const std::string& in_text) { set_msg(in_text); }
  void onGuideShow(float in_x, float in_y);
  void onSkipClick();

  float current_mask_alpha() const { return current_mask_alpha_; }
  tutorial_mask* mask() const { return mask_.get(); }
  engine::ui::image* img_arrow() const { return img_arrow_.get(); }
  engine::ui::text* txt_msg() const { return txt_msg_.get(); }
  talk* talk_left() const { return talk_left_.get(); }
  talk* talk_right() const { return talk_right_.get(); }
  engine::ui::button* btn_skip() const { return btn_skip_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<tutorial_mask> mask_;
  engine::ref<engine::ui::image> img_arrow_;
  engine::ref<engine::ui::button> btn_skip_;
  engine::ref<engine::ui::text> txt_msg_;
  engine::ref<talk> talk_left_;
  engine::ref<talk> talk_right_;
  float current_mask_alpha_ = 0.0f;
};

}  // namespace ns_tutorial
