// relogin_popup: a server answer made no sense (RELOGIN). It shows the reason under the relogin
// text and the client version; neither a tap outside nor the back key closes it. Relogin goes
// back to the login scene keeping the saved state. Parameters: 0 the reason (may be empty).
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/app/popup/popup.h"

class relogin_popup : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "relogin_popup";

  bool set_info(const obj_list& in_obj_list) override;
  void onReloginClick();
  void onCafeClick();

  void set_widgets(engine::ui::text* in_desc, engine::ui::text* in_version, engine::game_object* in_uid_viewer) {
    txt_desc_ = in_desc;
    txt_version_ = in_version;
    obj_uid_viewer_ = in_uid_viewer;
  }

 protected:
  void init() override;

 private:
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<engine::ui::text> txt_version_;
  engine::ref<engine::game_object> obj_uid_viewer_;
};
