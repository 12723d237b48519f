/*
 * Takes the typed text through a local length check and then a delayed question to the server,
 * writing each outcome to the help line. onInputNickname starts the timer, the timer calls
 * onNicknameExistCheck, and the session's event brings the answer to onNicknameExist. add_event
 * and remove_event must stay mirror images, since they tie this object to the session and the game
 * events.
 */
#include "src/services/net/ui/nickname_input_popup.h"

#include "src/services/game/game_event_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/timer.h"
#include "src/services/net/nickname_rule.h"
#include "src/services/net/session.h"

namespace ns_account {

void nickname_input_popup::set_help(const std::string& in_text) {
  if (txt_nickname_help_) txt_nickname_help_->set_text(in_text);
}

void nickname_input_popup::onInputNickname(const std::string& in_text) {
  if (!ns_network::nickname_rule::is_length_ok(in_text)) {
    set_help(lang_mgr::instance().get_text("NICKNAME_HELP"));
    return;
  }
  set_help("");
  ns_timer::timer* t = ns_timer::timer::instance();
  if (!t) return;
  const engine::ref<nickname_input_popup> self(this);
  // For keystrokes at 0.0, 0.2 and 0.4 seconds the question goes out once, at 0.9.
  t->start_using_sec(
      ns_timer::timer_enum::type::NICKNAME_EXIST_TO_SERVER, EXIST_CHECK_DELAY_SEC, true,
      [self](const obj_list&) {
        if (nickname_input_popup* p = self.get()) p->onNicknameExistCheck();
      },
      nullptr, true);
}

void nickname_input_popup::onNicknameExistCheck() {
  const std::string name = str_nickname();
  // Checked again because the text may have changed since the timer started: shortening a name to
  // nothing returns early above and does not stop a timer already running.
  if (ns_network::nickname_rule::is_length_ok(name)) ns_network::session::instance().nickname_exist(name);
}

void nickname_input_popup::onNicknameExist(bool in_is_exist) {
  set_help(lang_mgr::instance().get_text(in_is_exist ? "EMAIL_EXIST" : "EMAIL_NOT_EXIST"));
}

bool nickname_input_popup::add_event() {
  if (!popup::add_event()) return false;
  ns_network::session::instance().event_nickname_exist.add(this, &nickname_input_popup::onNicknameExist);
  game_event_mgr::instance().event_click_reset.add(this, &nickname_input_popup::onClickReset);
  return true;
}

bool nickname_input_popup::remove_event() {
  if (!popup::remove_event()) return false;
  ns_network::session::instance().event_nickname_exist.remove(this, &nickname_input_popup::onNicknameExist);
  game_event_mgr::instance().event_click_reset.remove(this, &nickname_input_popup::onClickReset);
  return true;
}

}  // namespace ns_account
