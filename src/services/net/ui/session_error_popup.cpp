/*
 * Gives the derived dialogs their common start state and text filling; they call show_texts() from
 * set_info() with the description they chose.
 */
#include "src/services/net/ui/session_error_popup.h"

#include "engine/platform/application.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/framework/core/enums.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/net/ui/session_popup_texts.h"

void session_error_popup::init() {
  hide_when_click_dark_layer_ = false;
  util_mgr::instance().set_visible_obj(obj_uid_viewer_.get(), false);
}

void session_error_popup::show_texts(const std::string& in_desc) {
  const util_mgr& u = util_mgr::instance();
  u.set_text(txt_desc_.get(), in_desc, "");
  u.set_text(txt_version_.get(), session_popup_texts::version_line(), "");
}

void session_error_popup::onCafeClick() {
  // did_click_ is read but not set here, so opening the page does not use up the dialog's answer.
  if (did_click_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  engine::application::open_url(logic::enums::URL_COMMUNITY_CAFE());
}
