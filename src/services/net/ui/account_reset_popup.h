// ns_account::account_reset_popup: erasing the account's progress (ACCOUNT_RESET). Offered only
// once the quest chain has passed the quest that opens it; the player confirms by typing the
// word "RESET" (any case, nothing around it). The answer resets every save kind and starts the
// login again.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/input_field.h"
#include "src/services/app/popup/popup.h"

namespace ns_account {

class account_reset_popup : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_account.account_reset_popup";
  static constexpr const char* CONFIRM_WORD = "RESET";

  // False (the popup is not made) before the quest that opens the reset, with its notice.
  bool set_info(const obj_list& in_obj_list) override;
  void onConfirmClick();
  void onClickReset() { did_click_ = false; }

  std::string str_input() const { return input_ ? input_->get_text() : std::string(); }
  engine::ui::input_field* input() const { return input_.get(); }
  void set_widgets(engine::ui::input_field* in_input) { input_ = in_input; }

 protected:
  void init() override {}
  bool add_event() override;
  bool remove_event() override;
  void update() override;

 private:
  engine::ref<engine::ui::input_field> input_;
};

}  // namespace ns_account
