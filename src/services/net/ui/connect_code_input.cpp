/*
 * Sends a typed or pasted code to the session once its length is right. did_click_ then locks both
 * buttons until the click-reset game event, subscribed in add_event and dropped in remove_event,
 * clears it.
 */
#include "src/services/net/ui/connect_code_input.h"

#include "engine/platform/application.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/net/session.h"

namespace ns_user_account {

void connect_code_input::onPasteClick() {
  if (did_click_ || !input_code_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  input_code_->set_text(engine::application::clipboard_text());
}

void connect_code_input::onConfirmClick() {
  if (did_click_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  const std::string code = str_code();
  // Counts UTF-16 units, not bytes: ten Hangul letters take 30 bytes in UTF-8 but count as 10 and
  // pass. Without a field the code is empty, counts 0 and gets the notice.
  if (engine::ui::input_field::utf16_length(code) != CODE_LENGTH) {
    ns_notice::notice_mgr::instance().show_error_notice("CODE_ERROR_LENGTH");
    return;
  }
  // Locked only when the session returns true; after a false the player can press again at once.
  if (ns_network::session::instance().connect_code_input(code)) did_click_ = true;
}

bool connect_code_input::add_event() {
  if (!popup::add_event()) return false;
  game_event_mgr::instance().event_click_reset.add(this, &connect_code_input::onClickReset);
  return true;
}

bool connect_code_input::remove_event() {
  if (!popup::remove_event()) return false;
  game_event_mgr::instance().event_click_reset.remove(this, &connect_code_input::onClickReset);
  return true;
}

}  // namespace ns_user_account
