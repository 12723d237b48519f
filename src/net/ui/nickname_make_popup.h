// ns_account::nickname_make_popup: the first nickname of a new account (NICKNAME_MAKE), opened
// by the login. Typing checks the length at once and asks the server whether the name is taken
// half a second after the last keystroke; confirm sends a valid name. A signed-in player may
// take over an existing account by its connect code instead. A tap outside does not close it;
// close is the back key's.
#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "src/app/popup/popup.h"

namespace ns_account {

class nickname_make_popup : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_account.nickname_make_popup";
  static constexpr int NICKNAME_LENGTH_MIN = 1;
  static constexpr int NICKNAME_LENGTH_MAX = 16;
  static constexpr float EXIST_CHECK_DELAY_SEC = 0.5f;

  // False without the input field.
  bool set_info(const obj_list& in_obj_list) override;
  void onInputNickname(const std::string& in_text);
  void onNicknameExistCheck();
  void onNicknameExist(bool in_is_exist);
  void onConfirmClick();
  void onConnectClick();
  void onCloseClick() override;
  void onClickReset() { did_click_ = false; }

  std::string str_nickname() const { return input_nickname_ ? input_nickname_->get_text() : std::string(); }
  engine::ui::input_field* input() const { return input_nickname_.get(); }
  std::string help_text() const { return txt_nickname_help_ ? txt_nickname_help_->get_text() : std::string(); }
  void set_widgets(engine::ui::input_field* in_input, engine::ui::text* in_help, engine::ui::text* in_connect_help,
                   engine::game_object* in_btn_connect) {
    input_nickname_ = in_input;
    txt_nickname_help_ = in_help;
    txt_connect_help_ = in_connect_help;
    btn_connect_ = in_btn_connect;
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
  engine::ref<engine::ui::text> txt_connect_help_;
  engine::ref<engine::game_object> btn_connect_;
};

}  // namespace ns_account
