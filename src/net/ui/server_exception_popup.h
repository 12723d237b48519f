// server_exception_popup: the server reports maintenance, a ban or another device's login to the
// account (SERVER_EXCEPTION). Its title and text follow the type; a text from the server is shown
// as it stands. Only exit (once), the community page and the support mail remain. Parameters:
// 0 the exception type, 1 a text (may be empty).
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/app/popup/popup.h"

class server_exception_popup : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "server_exception_popup";

  bool set_info(const obj_list& in_obj_list) override;
  void onExitClick();
  void onCafeClick();
  void onContactClick();

  void set_widgets(engine::ui::text* in_title, engine::ui::text* in_desc, engine::ui::text* in_version,
                   engine::game_object* in_uid_viewer) {
    txt_title_ = in_title;
    txt_desc_ = in_desc;
    txt_version_ = in_version;
    obj_uid_viewer_ = in_uid_viewer;
  }

 protected:
  void init() override;

 private:
  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<engine::ui::text> txt_version_;
  engine::ref<engine::game_object> obj_uid_viewer_;
};
