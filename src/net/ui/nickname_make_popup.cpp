/*
 * Lets the player choose a nickname, with an optional way to connect through a code. Typing
 * follows a length check, a delayed timer and a request asking whether the name exists, with the
 * answer shown in the help label. Confirm checks the name and sends it directly, with no price or
 * second question. Once a name is accepted for sending, did_click_ blocks the buttons and the
 * Enter key until event_click_reset clears it.
 */
#include "src/net/ui/nickname_make_popup.h"

#include "src/app/notice/notice_mgr.h"
#include "src/app/popup/popup_mgr.h"
#include "src/app/sound/sound_helper.h"
#include "src/core/game/game_event_mgr.h"
#include "src/core/game/game_info_mgr.h"
#include "src/core/game/lang_mgr.h"
#include "src/core/game/timer.h"
#include "src/core/util_input.h"
#include "src/net/nickname_rule.h"
#include "src/net/session.h"

namespace ns_account {

void nickname_make_popup::init() {
  // The connect button and its help text start hidden; set_info() shows them once it has checked
  // the account.
  if (btn_connect_) btn_connect_->set_active(false);
  if (txt_connect_help_) txt_connect_help_->game_obj().set_active(false);
  set_help(lang_mgr::instance().get_text("NICKNAME_HELP"));
  // A click on the dark layer beside the popup must not dismiss it.
  hide_when_click_dark_layer_ = false;
}

// Fails when no input field is wired. Otherwise the connect widgets follow the account: for a
// guest signed_in is false and both stay hidden.
bool nickname_make_popup::set_info(const obj_list&) {
  if (!input_nickname_) return false;
  const bool signed_in = !game_info_mgr::instance().is_guest();
  if (btn_connect_) btn_connect_->set_active(signed_in);
  if (txt_connect_help_) txt_connect_help_->game_obj().set_active(signed_in);
  return true;
}

void nickname_make_popup::set_help(const std::string& in_text) {
  if (txt_nickname_help_) txt_nickname_help_->set_text(in_text);
}

void nickname_make_popup::onInputNickname(const std::string& in_text) {
  if (!ns_network::nickname_rule::is_length_ok(in_text)) {
    set_help(lang_mgr::instance().get_text("NICKNAME_HELP"));
    // Returns before the timer starts, so a name of the wrong length causes no new request.
    return;
  }
  set_help("");
  ns_timer::timer* t = ns_timer::timer::instance();
  if (!t) return;
  // The timer may outlive the popup, hence the ref that is tested in the callback.
  const engine::ref<nickname_make_popup> self(this);
  t->start_using_sec(
      ns_timer::timer_enum::type::NICKNAME_EXIST_TO_SERVER, EXIST_CHECK_DELAY_SEC, true,
      [self](const obj_list&) {
        if (nickname_make_popup* p = self.get()) p->onNicknameExistCheck();
      },
      nullptr, true);
}

void nickname_make_popup::onNicknameExistCheck() {
  const std::string name = str_nickname();
  // The text may have changed since the timer started, so the length is checked again on what the
  // field holds now.
  if (ns_network::nickname_rule::is_length_ok(name)) ns_network::session::instance().nickname_exist(name);
}

void nickname_make_popup::onNicknameExist(bool in_is_exist) {
  set_help(lang_mgr::instance().get_text(in_is_exist ? "EMAIL_EXIST" : "EMAIL_NOT_EXIST"));
}

void nickname_make_popup::onConfirmClick() {
  if (did_click_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  const std::string name = str_nickname();
  if (!ns_network::nickname_rule::check_enable(name)) return;
  // A refused send leaves did_click_ false and the button usable.
  if (ns_network::session::instance().nickname_set(name)) did_click_ = true;
}

// Does not set did_click_, so the player can come back from the code popup and still enter a name.
void nickname_make_popup::onConnectClick() {
  if (did_click_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_network::session::instance().show_connect_code_input_popup();
}

void nickname_make_popup::onCloseClick() {
  if (did_click_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // Closing is dispatched as a press of the back button, so both take the same path.
  game_event_mgr::instance().dispatch_touch_back_btn();
}

void nickname_make_popup::update() {
  if (did_click_ || !input_nickname_) return;
  if (!util_input::instance().is_enter_pressed()) return;
  // Enter confirms only while no other popup is showing, so a key press meant for the code popup
  // does not send the name.
  if (ns_popup::popup_mgr::instance().is_show_anything_except(ns_popup::popup_enum::index::NICKNAME_MAKE)) return;
  onConfirmClick();
}

bool nickname_make_popup::add_event() {
  if (!popup::add_event()) return false;
  ns_network::session::instance().event_nickname_exist.add(this, &nickname_make_popup::onNicknameExist);
  game_event_mgr::instance().event_click_reset.add(this, &nickname_make_popup::onClickReset);
  return true;
}

// Takes off both handlers added in add_event(); the objects holding them outlive this popup.
bool nickname_make_popup::remove_event() {
  if (!popup::remove_event()) return false;
  ns_network::session::instance().event_nickname_exist.remove(this, &nickname_make_popup::onNicknameExist);
  game_event_mgr::instance().event_click_reset.remove(this, &nickname_make_popup::onClickReset);
  return true;
}

}  // namespace ns_account
