// disconnect_popup: the connection to the server is lost (DISCONNECT). Neither the back key nor
// a background tap closes it; it ends with relogin (not offered in the login scene) or quit.
// Parameters: 0 the reason (read, not shown).
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/services/app/popup/popup.h"

class disconnect_popup : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "disconnect_popup";

  bool set_info(const obj_list& in_obj_list) override;
  void onReloginClick();
  void onExitClick();
  void onCafeClick();

  void set_widgets(engine::ui::text* in_version, engine::ui::text* in_debug, engine::ui::button* in_relogin,
                   engine::game_object* in_uid_viewer) {
    txt_version_ = in_version;
    txt_debug_ = in_debug;
    btn_relogin_ = in_relogin;
    obj_uid_viewer_ = in_uid_viewer;
  }

 protected:
  void init() override;

 private:
  engine::ref<engine::ui::text> txt_version_;
  engine::ref<engine::ui::text> txt_debug_;
  engine::ref<engine::ui::button> btn_relogin_;
  engine::ref<engine::game_object> obj_uid_viewer_;
};
