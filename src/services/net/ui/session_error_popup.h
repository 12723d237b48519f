// session_error_popup: what the relogin and server exception dialogs share: the description, the
// version line, the account's id viewer (hidden), no closing by a tap outside, and the community
// page, which a dialog already answered no longer opens.
#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/services/app/popup/popup.h"

class session_error_popup : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "session_error_popup";

  void onCafeClick();

 protected:
  void init() override;
  void set_session_widgets(engine::ui::text* in_desc, engine::ui::text* in_version,
                           engine::game_object* in_uid_viewer) {
    txt_desc_ = in_desc;
    txt_version_ = in_version;
    obj_uid_viewer_ = in_uid_viewer;
  }
  // The description, then the version line.
  void show_texts(const std::string& in_desc);

 private:
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<engine::ui::text> txt_version_;
  engine::ref<engine::game_object> obj_uid_viewer_;
};
