// relogin_popup: a server answer made no sense (RELOGIN). It shows the reason under the relogin
// text and the client version; neither a tap outside nor the back key closes it. Relogin goes
// back to the login scene keeping the saved state. Parameters: 0 the reason (may be empty).
#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "src/services/net/ui/session_error_popup.h"

class relogin_popup : public session_error_popup {
 public:
  static constexpr const char* TAG = "relogin_popup";

  bool set_info(const obj_list& in_obj_list) override;
  void onReloginClick();

  void set_widgets(engine::ui::text* in_desc, engine::ui::text* in_version, engine::game_object* in_uid_viewer) {
    set_session_widgets(in_desc, in_version, in_uid_viewer);
  }
};
