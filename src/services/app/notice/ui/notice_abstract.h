// ns_notice::notice_abstract: base of the toast popups: a background image on the toast's root,
// a text child named "txt", and a countdown on the real clock (not slowed or stopped by the time
// scale or pause) after which the toast closes itself with its fade. The countdown is a routine
// of the toast, so it ends with the toast.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/services/app/popup/popup.h"

namespace ns_notice {

class notice_abstract : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_notice.notice_abstract";

  // False without a text widget.
  bool set_text(const std::string& in_str, engine::color in_color);
  // Restarts the countdown; true.
  bool set_duration(float in_duration);
  bool set_visible_bg(bool in_is_visible);

  engine::ui::text* txt() const { return txt_.get(); }
  engine::ui::image* img_bg() const { return img_bg_.get(); }

 protected:
  void init() override;
  engine::routine set_delay(float in_duration);

  engine::ref<engine::ui::image> img_bg_;
  engine::ref<engine::ui::text> txt_;
  engine::routine_handle delay_;
};

}  // namespace ns_notice
