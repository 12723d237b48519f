/*
 * Fills the popup from its parameter list, asks for the goods and sleep-mode displays to be turned
 * off, and then waits for one of two buttons. Relogin hides the popup and hands over to game_mgr,
 * while the community button opens a page and leaves the popup up. Both do nothing while
 * did_click_ is set.
 */
#include "src/net/ui/relogin_popup.h"

#include "engine/platform/application.h"
#include "src/app/sound/sound_helper.h"
#include "src/core/game/game_event_mgr.h"
#include "src/core/game/game_mgr.h"
#include "src/core/game/lang_mgr.h"
#include "src/core/util_mgr.h"
#include "src/net/ui/session_popup_texts.h"

void relogin_popup::init() {
  hide_when_click_dark_layer_ = false;
  util_mgr::instance().set_visible_obj(obj_uid_viewer_.get(), false);
}

bool relogin_popup::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list) return false;
  const util_mgr& u = util_mgr::instance();
  const std::string reason = u.convert_to_type<std::string>(in_obj_list, 0, "");
  std::string desc = lang_mgr::instance().get_text("ERROR_RELOGIN");
  // A reason "timeout" adds a second line "(timeout)"; an empty one adds nothing, so no bare
  // brackets appear.
  if (!reason.empty()) desc += "\n(" + reason + ")";
  u.set_text(txt_desc_.get(), desc, "");
  u.set_text(txt_version_.get(), session_popup_texts::version_line(), "");
  game_event_mgr& events = game_event_mgr::instance();
  events.dispatch_goods_visible(false, true);
  events.dispatch_sleep_mode_visible(false);
  return true;
}

void relogin_popup::onReloginClick() {
  if (did_click_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  hide(true);
  game_mgr::instance().relogin(false);
}

void relogin_popup::onCafeClick() {
  if (did_click_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  engine::application::open_url(logic::enums::URL_COMMUNITY_CAFE());
}
