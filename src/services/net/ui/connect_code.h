// ns_user_account::connect_code: shows the connect code the server made for this account
// (CONNECT_CODE, opened with [code]), to be read or copied to the clipboard and typed on the new
// device. A tap outside does not close it.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/services/app/popup/popup.h"

namespace ns_user_account {

class connect_code : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_user_account.connect_code";

  // False for a missing or empty list or an empty code.
  bool set_info(const obj_list& in_obj_list) override;
  // Puts exactly the code on the clipboard, with the notice.
  void onCopyClick();

  const std::string& code() const { return code_; }
  void set_widgets(engine::ui::text* in_code) { txt_code_ = in_code; }

 protected:
  void init() override { hide_when_click_dark_layer_ = false; }

 private:
  engine::ref<engine::ui::text> txt_code_;
  std::string code_;
};

}  // namespace ns_user_account
