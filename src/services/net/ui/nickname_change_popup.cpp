/*
 * Runs the paid change in two steps. The confirm button or the Enter key opens the common confirm
 * popup with the typed name, and that popup's callback, onNicknameChange, checks the name and the
 * balance and passes the name to the session. Once the session takes it, did_click_ blocks the
 * button, the callback and the keys until the click reset handled by the base class.
 */
#include "src/services/net/ui/nickname_change_popup.h"

#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/timer.h"
#include "src/framework/core/util_input.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/shop/shop_mgr.h"
#include "src/services/net/nickname_rule.h"
#include "src/services/net/session.h"
#include "src/model/player/user_info_mgr.h"

namespace ns_account {

namespace {

using goods_type = ns_goods::goods_enum::goods_type;
// One constant feeds the button, the balance check and the shortage popup, so the price shown is
// the price checked.
constexpr std::int64_t PRICE = ns_network::util_user_account::NICKNAME_CHANGE_PRICE;

}  // namespace

void nickname_change_popup::init() {
  if (btn_confirm_) btn_confirm_->set_info(goods_type::STAR_STONE, PRICE, false);
}

bool nickname_change_popup::set_info(const obj_list&) {
  set_help("");
  return true;
}

void nickname_change_popup::onConfirmClick() {
  if (did_click_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  const lang_mgr& lang = lang_mgr::instance();
  // The name is the player's text: escaped for the rich text.
  const std::string text = lang_mgr::fill_placeholders(
      "{0}\n\n{1}", {lang.get_text("NICKNAME_CHANGE_CONFIRM"), util_mgr::instance().escape_rich_text(str_nickname())});
  // The answer may come after this popup is gone, so the callback holds a ref and tests it rather
  // than keeping a bare this.
  const engine::ref<nickname_change_popup> self(this);
  ns_popup::popup_mgr::instance().show_common_confirm_popup(
      lang.get_text("NICKNAME"), text,
      [self](const obj_list&) {
        if (nickname_change_popup* p = self.get()) p->onNicknameChange();
      },
      nullptr, nullptr, nullptr, lang.get_text("CONFIRM"), true);
}

void nickname_change_popup::onNicknameChange() {
  if (did_click_) return;
  // The field is read afresh, and the name rule and the balance are checked only now; the question
  // opens without either check.
  const std::string name = str_nickname();
  if (!ns_network::nickname_rule::check_enable(name)) return;
  if (!ns_user::user_info_mgr::instance().has_goods(goods_type::STAR_STONE, PRICE)) {
    ns_shop::shop_mgr::instance().show_goods_shortage_popup(goods_type::STAR_STONE, PRICE, nullptr);
    return;
  }
  if (ns_network::session::instance().nickname_change(name)) did_click_ = true;
}

void nickname_change_popup::update() {
  if (did_click_ || !input_nickname_) return;
  // did_click_ is still false while the question is open, so without this test Enter would ask it
  // again.
  if (ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::COMMON_CONFIRM_POPUP)) return;
  const util_input& keys = util_input::instance();
  if (keys.is_enter_pressed()) {
    onConfirmClick();
  } else if (keys.is_tab_pressed()) {
    input_nickname_->activate();
  }
}

}  // namespace ns_account
