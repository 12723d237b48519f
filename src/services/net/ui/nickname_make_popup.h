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
#include "src/services/net/ui/nickname_input_popup.h"

namespace ns_account {

class nickname_make_popup : public nickname_input_popup {
 public:
  static constexpr const char* TAG = "ns_account.nickname_make_popup";

  // False without the input field.
  bool set_info(const obj_list& in_obj_list) override;
  void onConfirmClick();
  void onConnectClick();
  void onCloseClick() override;

  void set_widgets(engine::ui::input_field* in_input, engine::ui::text* in_help, engine::ui::text* in_connect_help,
                   engine::game_object* in_btn_connect) {
    set_nickname_widgets(in_input, in_help);
    txt_connect_help_ = in_connect_help;
    btn_connect_ = in_btn_connect;
  }

 protected:
  void init() override;
  void update() override;

 private:
  engine::ref<engine::ui::text> txt_connect_help_;
  engine::ref<engine::game_object> btn_connect_;
};

}  // namespace ns_account
