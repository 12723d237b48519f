/*
 * Runs the account screen, where each button passes begin_click and then opens a popup or starts a
 * request. Guests are sent to the connect help popup instead of the code functions. Logging out
 * takes two steps, a confirm popup and then onLogout, and only that second step sets did_click_,
 * which blocks the buttons from then on.
 */
#include "src/services/net/ui/account_manage.h"

#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/net/platform_mgr.h"
#include "src/services/net/session.h"

namespace ns_account {

namespace {

using index = ns_popup::popup_enum::index;

// Widgets are optional: a null one is skipped.
void show_active(engine::game_object* in_obj, bool in_active) {
  if (in_obj) in_obj->set_active(in_active);
}

obj_list no_params() { return std::make_shared<std::vector<std::any>>(); }

}  // namespace

void account_manage::init() {
  show_active(obj_uid_viewer_.get(), false);
  show_active(game_obj_code_make_.get(), true);
  show_active(game_obj_code_input_.get(), true);
}

bool account_manage::set_info(const obj_list&) {
  show_active(game_obj_code_make_.get(), true);
  show_active(game_obj_code_input_.get(), true);
  if (txt_help_) {
    const bool guest = game_info_mgr::instance().is_guest();
    // Text and colour are set for a guest only; for a signed-in player the whole object is hidden,
    // so its old text does not matter.
    if (guest) {
      txt_help_->set_text(lang_mgr::instance().get_text("GUEST_WARNING"));
      util_mgr::instance().set_color(txt_help_.get(), COLOR_WARNING);
    }
    txt_help_->game_obj().set_active(guest);
  }
  return true;
}

bool account_manage::begin_click() {
  // Tests did_click_ without setting it. If it were set here, onLogout would return at once after
  // the player confirmed.
  if (did_click_) return false;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  return true;
}

void account_manage::onConnectCodeMakeClick() {
  if (!begin_click()) return;
  if (game_info_mgr::instance().is_guest()) {
    game_mgr::instance().show_connect_help_popup();
    return;
  }
  ns_network::session::instance().connect_code_make();
}

void account_manage::onConnectCodeInputClick() {
  if (!begin_click()) return;
  if (game_info_mgr::instance().is_guest()) {
    game_mgr::instance().show_connect_help_popup();
    return;
  }
  ns_popup::popup_mgr::instance().show(index::CONNECT_CODE_INPUT, no_params());
}

void account_manage::onNicknameChangeClick() {
  if (!begin_click()) return;
  ns_popup::popup_mgr::instance().show(index::NICKNAME_CHANGE, no_params());
}

void account_manage::onLogoutClick() {
  if (!begin_click()) return;
  const lang_mgr& lang = lang_mgr::instance();
  std::string text = lang.get_text("LOGOUT_CONFIRM");
  if (game_info_mgr::instance().is_guest()) {
    // A guest gets a second paragraph in the warning colour, set apart by a blank line.
    text += "\n\n" + util_mgr::instance().str_color(lang.get_text("LOGOUT_WARNING"), COLOR_WARNING);
  }
  // The confirm popup may outlast this screen, so the callback holds a ref and tests it rather
  // than capturing this.
  const engine::ref<account_manage> self(this);
  ns_popup::popup_mgr::instance().show_common_confirm_popup(
      lang.get_text("LOGOUT"), text,
      [self](const obj_list&) {
        if (account_manage* p = self.get()) p->onLogout();
      },
      nullptr, nullptr, nullptr, lang.get_text("LOGOUT"), true);
}

void account_manage::onLogout() {
  if (did_click_) return;
  // Set before the logout call, so a second confirmation cannot start another one.
  did_click_ = true;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_platform::platform_mgr::instance().logout();
}

void account_manage::onDeleteClick() {
  if (!begin_click()) return;
  game_mgr::instance().show_coming_soon_popup("Delete Account");
}

void account_manage::onResetClick() {
  if (!begin_click()) return;
  ns_popup::popup_mgr::instance().show(index::ACCOUNT_RESET, no_params());
}

}  // namespace ns_account
