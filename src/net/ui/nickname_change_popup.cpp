/*
 * Runs the paid nickname change from typing to sending. Each edit checks the length and starts a
 * delayed timer, whose callback asks the session whether the name exists; the answer returns
 * through event_nickname_exist into the help label. Confirming opens a common popup, and only that
 * popup's confirm reaches onNicknameChange(), which checks the name and the price and sends.
 * did_click_ blocks further clicks once a request is accepted, until event_click_reset clears it.
 */
#include "src/net/ui/nickname_change_popup.h"

#include "src/app/notice/notice_mgr.h"
#include "src/app/popup/popup_mgr.h"
#include "src/app/sound/sound_helper.h"
#include "src/core/game/game_event_mgr.h"
#include "src/core/game/lang_mgr.h"
#include "src/core/game/timer.h"
#include "src/core/util_input.h"
#include "src/core/util_mgr.h"
#include "src/features/shop/shop_mgr.h"
#include "src/net/nickname_rule.h"
#include "src/net/session.h"
#include "src/player/user_info_mgr.h"

namespace ns_account {

namespace {

using goods_type = ns_goods::goods_enum::goods_type;
constexpr std::int64_t PRICE = ns_network::util_user_account::NICKNAME_CHANGE_PRICE;

}  // namespace

void nickname_change_popup::init() {
  // The button shows the same PRICE that onNicknameChange() checks, so the two cannot differ.
  if (btn_confirm_) btn_confirm_->set_info(goods_type::STAR_STONE, PRICE, false);
}

bool nickname_change_popup::set_info(const obj_list&) {
  set_help("");
  return true;
}

void nickname_change_popup::set_help(const std::string& in_text) {
  if (txt_nickname_help_) txt_nickname_help_->set_text(in_text);
}

void nickname_change_popup::onInputNickname(const std::string& in_text) {
  if (!ns_network::nickname_rule::is_length_ok(in_text)) {
    set_help(lang_mgr::instance().get_text("NICKNAME_HELP"));
    return;
  }
  set_help("");
  ns_timer::timer* t = ns_timer::timer::instance();
  if (!t) return;
  const engine::ref<nickname_change_popup> self(this);
  // The timer can fire after the popup is gone, so the callback holds a ref and tests it.
  t->start_using_sec(
      ns_timer::timer_enum::type::NICKNAME_EXIST_TO_SERVER, EXIST_CHECK_DELAY_SEC, true,
      [self](const obj_list&) {
        if (nickname_change_popup* p = self.get()) p->onNicknameExistCheck();
      },
      nullptr, true);
}

// Reads the field again instead of keeping the typed text. An edit to a bad length returns before
// starting a new timer, so one started earlier may still fire; the length test here then stops the
// request.
void nickname_change_popup::onNicknameExistCheck() {
  const std::string name = str_nickname();
  if (ns_network::nickname_rule::is_length_ok(name)) ns_network::session::instance().nickname_exist(name);
}

void nickname_change_popup::onNicknameExist(bool in_is_exist) {
  set_help(lang_mgr::instance().get_text(in_is_exist ? "EMAIL_EXIST" : "EMAIL_NOT_EXIST"));
}

// Sends nothing and leaves did_click_ false, so the player can cancel the question and press the
// button again.
void nickname_change_popup::onConfirmClick() {
  if (did_click_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  const lang_mgr& lang = lang_mgr::instance();
  // The name is the player's text: escaped for the rich text.
  const std::string text = lang_mgr::fill_placeholders(
      "{0}\n\n{1}", {lang.get_text("NICKNAME_CHANGE_CONFIRM"), util_mgr::instance().escape_rich_text(str_nickname())});
  const engine::ref<nickname_change_popup> self(this);
  ns_popup::popup_mgr::instance().show_common_confirm_popup(
      lang.get_text("NICKNAME"), text,
      [self](const obj_list&) {
        if (nickname_change_popup* p = self.get()) p->onNicknameChange();
      },
      nullptr, nullptr, nullptr, lang.get_text("CONFIRM"), true);
}

void nickname_change_popup::onNicknameChange() {
  // Tested again because this runs later, from the confirm popup's callback.
  if (did_click_) return;
  const std::string name = str_nickname();
  if (!ns_network::nickname_rule::check_enable(name)) return;
  // Only checks that the player holds the price; nothing is deducted here.
  if (!ns_user::user_info_mgr::instance().has_goods(goods_type::STAR_STONE, PRICE)) {
    ns_shop::shop_mgr::instance().show_goods_shortage_popup(goods_type::STAR_STONE, PRICE, nullptr);
    return;
  }
  // Set only when the session accepts the request, so after a refusal the player can try again.
  if (ns_network::session::instance().nickname_change(name)) did_click_ = true;
}

void nickname_change_popup::update() {
  if (did_click_ || !input_nickname_) return;
  // While the question is open, Enter must not reach this popup, or it would ask a second time.
  if (ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::COMMON_CONFIRM_POPUP)) return;
  const util_input& keys = util_input::instance();
  if (keys.is_enter_pressed()) {
    onConfirmClick();
  } else if (keys.is_tab_pressed()) {
    input_nickname_->activate();
  }
}

bool nickname_change_popup::add_event() {
  if (!popup::add_event()) return false;
  ns_network::session::instance().event_nickname_exist.add(this, &nickname_change_popup::onNicknameExist);
  game_event_mgr::instance().event_click_reset.add(this, &nickname_change_popup::onClickReset);
  return true;
}

// Must mirror add_event(): the session and the event manager are shared objects that outlive the
// popup.
bool nickname_change_popup::remove_event() {
  if (!popup::remove_event()) return false;
  ns_network::session::instance().event_nickname_exist.remove(this, &nickname_change_popup::onNicknameExist);
  game_event_mgr::instance().event_click_reset.remove(this, &nickname_change_popup::onClickReset);
  return true;
}

}  // namespace ns_account
