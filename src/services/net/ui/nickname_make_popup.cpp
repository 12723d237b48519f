/*
 * Sends the first nickname to the session after the name rule passes, or leads a signed-in player
 * to the connect code popup. Once the session takes the name, did_click_ blocks confirm, connect,
 * close and the Enter key until the click reset handled by the base class.
 */
#include "src/services/net/ui/nickname_make_popup.h"

#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/timer.h"
#include "src/framework/core/util_input.h"
#include "src/services/net/nickname_rule.h"
#include "src/services/net/session.h"

namespace ns_account {

void nickname_make_popup::init() {
  // Both connect widgets start hidden; set_info shows them only to a player who is not a guest.
  if (btn_connect_) btn_connect_->set_active(false);
  if (txt_connect_help_) txt_connect_help_->game_obj().set_active(false);
  set_help(lang_mgr::instance().get_text("NICKNAME_HELP"));
  hide_when_click_dark_layer_ = false;
}

bool nickname_make_popup::set_info(const obj_list&) {
  // The other widgets are optional and skipped when null, but without the field there is no name
  // to read.
  if (!input_nickname_) return false;
  const bool signed_in = !game_info_mgr::instance().is_guest();
  if (btn_connect_) btn_connect_->set_active(signed_in);
  if (txt_connect_help_) txt_connect_help_->game_obj().set_active(signed_in);
  return true;
}

void nickname_make_popup::onConfirmClick() {
  if (did_click_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  const std::string name = str_nickname();
  if (!ns_network::nickname_rule::check_enable(name)) return;
  if (ns_network::session::instance().nickname_set(name)) did_click_ = true;
}

void nickname_make_popup::onConnectClick() {
  if (did_click_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // did_click_ stays false here, so confirm still works after the player comes back from the code
  // popup.
  ns_network::session::instance().show_connect_code_input_popup();
}

void nickname_make_popup::onCloseClick() {
  if (did_click_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // Closing is passed on as a back-key event; this override does not call the base handler.
  game_event_mgr::instance().dispatch_touch_back_btn();
}

void nickname_make_popup::update() {
  if (did_click_ || !input_nickname_) return;
  if (!util_input::instance().is_enter_pressed()) return;
  // Keeps Enter from sending the nickname underneath while another popup, such as the connect code
  // input, is open on top.
  if (ns_popup::popup_mgr::instance().is_show_anything_except(ns_popup::popup_enum::index::NICKNAME_MAKE)) return;
  onConfirmClick();
}

}  // namespace ns_account
