/*
 * Checks the typed confirmation word and asks the session for the account reset. The button and
 * the Enter key share onConfirmClick, and did_click_ blocks both from an accepted request until
 * event_click_reset clears it.
 */
#include "src/services/net/ui/account_reset_popup.h"

#include <cctype>

#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_event_mgr.h"
#include "src/framework/core/util_input.h"
#include "src/features/quest/quest_mgr.h"
#include "src/services/net/session.h"

namespace ns_account {

bool account_reset_popup::set_info(const obj_list&) {
  return ns_quest::quest_mgr::instance().check_complete_to_contents_open(true);
}

void account_reset_popup::onConfirmClick() {
  if (did_click_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  std::string typed = str_input();
  // "Reset" becomes "RESET" and passes, while "RESET " with a trailing space fails. The cast to
  // unsigned char is needed because toupper is undefined for negative char values, which bytes of
  // non-ASCII text can have.
  for (char& c : typed) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  ns_notice::notice_mgr& notices = ns_notice::notice_mgr::instance();
  if (typed != CONFIRM_WORD) {
    notices.show_error_notice("ACCOUNT_RESET_HELP");
    return;
  }
  if (ns_network::session::instance().account_reset()) {
    // Set only when the request was accepted, so after a refusal the player can try again.
    did_click_ = true;
  } else {
    notices.show_error_notice("");
  }
}

void account_reset_popup::update() {
  if (did_click_ || !input_) return;
  const util_input& keys = util_input::instance();
  if (keys.is_enter_pressed()) {
    onConfirmClick();
  } else if (keys.is_tab_pressed()) {
    input_->activate();
  }
}

bool account_reset_popup::add_event() {
  // The base result guards the subscription, keeping add and remove in step with the base.
  if (!popup::add_event()) return false;
  game_event_mgr::instance().event_click_reset.add(this, &account_reset_popup::onClickReset);
  return true;
}

bool account_reset_popup::remove_event() {
  if (!popup::remove_event()) return false;
  game_event_mgr::instance().event_click_reset.remove(this, &account_reset_popup::onClickReset);
  return true;
}

}  // namespace ns_account
