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
#include "src/app/popup/popup.h"
#include "src/app/ui/btn/btn_buy.h"

namespace ns_account {

class nickname_change_popup : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_account.nickname_change_popup";
  static constexpr int NICKNAME_LENGTH_MIN = 1;
  static constexpr int NICKNAME_LENGTH_MAX = 16;
  static constexpr float EXIST_CHECK_DELAY_SEC = 0.5f;

  // Empties the help label; true.
  bool set_info(const obj_list& in_obj_list) override;
  void onInputNickname(const std::string& in_text);
  void onNicknameExistCheck();
  void onNicknameExist(bool in_is_exist);
  void onConfirmClick();
  void onNicknameChange();
  void onClickReset() { did_click_ = false; }

  std::string str_nickname() const { return input_nickname_ ? input_nickname_->get_text() : std::string(); }
  engine::ui::input_field* input() const { return input_nickname_.get(); }
  std::string help_text() const { return txt_nickname_help_ ? txt_nickname_help_->get_text() : std::string(); }
  btn_buy* btn_confirm() const { return btn_confirm_.get(); }
  void set_widgets(engine::ui::input_field* in_input, engine::ui::text* in_help, btn_buy* in_btn_confirm) {
    input_nickname_ = in_input;
    txt_nickname_help_ = in_help;
    btn_confirm_ = in_btn_confirm;
  }

 protected:
  void init() override;
  bool add_event() override;
  bool remove_event() override;
  void update() override;

 private:
  void set_help(const std::string& in_text);

  engine::ref<engine::ui::input_field> input_nickname_;
  engine::ref<engine::ui::text> txt_nickname_help_;
  engine::ref<btn_buy> btn_confirm_;
};

}  // namespace ns_account
