// ns_account::account_manage: the account screen (ACCOUNT_MANAGE), opened from the options. A
// signed-in player makes a connect code here or enters one; a guest is shown the warning that a
// guest account is lost with the device, and the code buttons show how to sign in instead. The
// nickname change, the account reset, the log-out and the account deletion start from here too.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "src/services/app/popup/popup.h"

namespace ns_account {

class account_manage : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_account.account_manage";
  static constexpr const char* COLOR_WARNING = "#FF0000";

  // Parameters ignored; true.
  bool set_info(const obj_list& in_obj_list) override;
  void onConnectCodeMakeClick();
  void onConnectCodeInputClick();
  void onNicknameChangeClick();
  void onLogoutClick();
  void onLogout();
  void onDeleteClick();
  void onResetClick();

  engine::ui::text* txt_help() const { return txt_help_.get(); }
  void set_widgets(engine::ui::text* in_help, engine::game_object* in_uid_viewer, engine::game_object* in_code_make,
                   engine::game_object* in_code_input) {
    txt_help_ = in_help;
    obj_uid_viewer_ = in_uid_viewer;
    game_obj_code_make_ = in_code_make;
    game_obj_code_input_ = in_code_input;
  }

 protected:
  void init() override;

 private:
  // False (nothing to do) while a request is out; else the click sound.
  bool begin_click();

  engine::ref<engine::ui::text> txt_help_;
  engine::ref<engine::game_object> obj_uid_viewer_;
  engine::ref<engine::game_object> game_obj_code_make_;
  engine::ref<engine::game_object> game_obj_code_input_;
};

}  // namespace ns_account
