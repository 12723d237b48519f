// ns_chat::manage::arrow_recent: the arrow to the newest messages, shown while the list is
// scrolled up; its dot marks messages that came while the player looked elsewhere. A tap moves
// the list to the bottom.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

namespace ns_chat::manage {

class arrow_recent : public engine::component {
 public:
  static constexpr const char* TAG = "ns_chat.manage.arrow_recent";

  bool show(bool in_is_new);
  bool hide();
  bool set_alarm_visible(bool in_visible);
  bool is_shown() const;

  void set_img_alarm(engine::ui::image* in_img) { img_alarm_ = in_img; }
  engine::ui::image* img_alarm() const { return img_alarm_.get(); }

 private:
  engine::ref<engine::ui::image> img_alarm_;
};

}  // namespace ns_chat::manage
