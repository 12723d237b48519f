// ns_account::nickname_input_popup: what the nickname popups (the first one and the paid change)
// share: the nickname field and its help line. Typing checks the length at once and asks the
// server whether the name is taken half a second after the last keystroke; the server's answer
// is the help line. The reset of a click (game event) lets confirm be pressed again.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "src/services/app/popup/popup.h"

namespace ns_account {

class nickname_input_popup : public ns_popup::popup {
 public:
  static constexpr int NICKNAME_LENGTH_MIN = 1;
  static constexpr int NICKNAME_LENGTH_MAX = 16;
  static constexpr float EXIST_CHECK_DELAY_SEC = 0.5f;

  void onInputNickname(const std::string& in_text);
  void onNicknameExistCheck();
  void onNicknameExist(bool in_is_exist);
  void onClickReset() { did_click_ = false; }

  std::string str_nickname() const { return input_nickname_ ? input_nickname_->get_text() : std::string(); }
  engine::ui::input_field* input() const { return input_nickname_.get(); }
  std::string help_text() const { return txt_nickname_help_ ? txt_nickname_help_->get_text() : std::string(); }

 protected:
  bool add_event() override;
  bool remove_event() override;

  void set_nickname_widgets(engine::ui::input_field* in_input, engine::ui::text* in_help) {
    input_nickname_ = in_input;
    txt_nickname_help_ = in_help;
  }
  void set_help(const std::string& in_text);

  engine::ref<engine::ui::input_field> input_nickname_;

 private:
  engine::ref<engine::ui::text> txt_nickname_help_;
};

}  // namespace ns_account
