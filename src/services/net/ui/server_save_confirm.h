// server_save_confirm: the confirmation to upload the save (SERVER_SAVE_CONFIRM). Nothing opens
// it and it refuses every parameter list, so it is never shown; its save button would open
// SAVE_ING and start a logged upload.
#pragma once

#include "src/services/app/popup/popup.h"

class server_save_confirm : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "server_save_confirm";

  bool set_info(const obj_list&) override { return false; }
  void onSaveClick();

 protected:
  void init() override {}
};
