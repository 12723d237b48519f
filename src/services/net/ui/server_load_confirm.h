// server_load_confirm: the server's copy of the save needs the player's word (SERVER_LOAD_CONFIRM):
// the two summaries side by side, the server copy's save time; "server" applies that copy, exit
// is the back key, contact the support mail. A copy that cannot be applied ends in the relogin
// path ("server load fail"). Parameters: 0 the server copy's brief record, 1 its save text
// (not empty), 2 its save time text.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/services/app/popup/popup.h"
#include "src/services/app/popup/ui/save_record.h"

class server_load_confirm : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "server_load_confirm";

  bool set_info(const obj_list& in_obj_list) override;
  void onServerClick();
  void onExitClick();
  void onContactClick();

  const std::string& str_data() const { return str_data_; }
  void set_widgets(engine::ui::text* in_desc, save_record* in_server, save_record* in_client) {
    txt_desc_ = in_desc;
    record_server_ = in_server;
    record_client_ = in_client;
  }

 protected:
  void init() override { hide_when_click_dark_layer_ = false; }

 private:
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<save_record> record_server_;
  engine::ref<save_record> record_client_;
  std::string str_data_;
};
