// ns_account::nickname_change_popup: the paid nickname change (NICKNAME_CHANGE) for 500 star
// stones. Typing checks the length at once and asks the server whether the name is taken half a
// second after the last keystroke; confirm asks again in the common confirm popup, and its
// confirm sends the name when the player holds the price (else the goods-shortage popup). The
// price is taken only once the server accepted the name.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "src/services/net/ui/nickname_input_popup.h"
#include "src/services/app/ui/btn/btn_buy.h"

namespace ns_account {

class nickname_change_popup : public nickname_input_popup {
 public:
  static constexpr const char* TAG = "ns_account.nickname_change_popup";

  // Empties the help label; true.
  bool set_info(const obj_list& in_obj_list) override;
  void onConfirmClick();
  void onNicknameChange();

  btn_buy* btn_confirm() const { return btn_confirm_.get(); }
  void set_widgets(engine::ui::input_field* in_input, engine::ui::text* in_help, btn_buy* in_btn_confirm) {
    set_nickname_widgets(in_input, in_help);
    btn_confirm_ = in_btn_confirm;
  }

 protected:
  void init() override;
  void update() override;

 private:
  engine::ref<btn_buy> btn_confirm_;
};

}  // namespace ns_account
