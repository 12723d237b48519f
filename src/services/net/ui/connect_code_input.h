// ns_user_account::connect_code_input: typing or pasting a connect code on the new device
// (CONNECT_CODE_INPUT). A code of exactly ten UTF-16 units is sent as typed; once the server
// accepts it the device's own state goes and the login takes the code's account.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/input_field.h"
#include "src/services/app/popup/popup.h"

namespace ns_user_account {

class connect_code_input : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_user_account.connect_code_input";
  static constexpr int CODE_LENGTH = 10;

  // No parameters; true.
  bool set_info(const obj_list&) override { return true; }
  // The clipboard's text replaces the typed one.
  void onPasteClick();
  void onConfirmClick();
  void onClickReset() { did_click_ = false; }

  std::string str_code() const { return input_code_ ? input_code_->get_text() : std::string(); }
  engine::ui::input_field* input() const { return input_code_.get(); }
  void set_widgets(engine::ui::input_field* in_input) { input_code_ = in_input; }

 protected:
  void init() override {}
  bool add_event() override;
  bool remove_event() override;

 private:
  engine::ref<engine::ui::input_field> input_code_;
};

}  // namespace ns_user_account
