// server_exception_popup: the server reports maintenance, a ban or another device's login to the
// account (SERVER_EXCEPTION). Its title and text follow the type; a text from the server is shown
// as it stands. Only exit (once), the community page and the support mail remain. Parameters:
// 0 the exception type, 1 a text (may be empty).
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/services/net/ui/session_error_popup.h"

class server_exception_popup : public session_error_popup {
 public:
  static constexpr const char* TAG = "server_exception_popup";

  bool set_info(const obj_list& in_obj_list) override;
  void onExitClick();
  void onContactClick();

  void set_widgets(engine::ui::text* in_title, engine::ui::text* in_desc, engine::ui::text* in_version,
                   engine::game_object* in_uid_viewer) {
    txt_title_ = in_title;
    set_session_widgets(in_desc, in_version, in_uid_viewer);
  }

 private:
  engine::ref<engine::ui::text> txt_title_;
};
