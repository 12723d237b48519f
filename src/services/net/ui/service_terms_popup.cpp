/*
 * Lets the login go on once both terms are agreed: confirm runs set_ok() and hides the popup only
 * when that succeeds, so a refusal leaves it open for another try.
 */
#include "src/services/net/ui/service_terms_popup.h"

#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/net/session.h"

namespace ns_service_terms {

void service_terms_popup::onConfirmClick() {
  if (did_click_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  if (set_ok(false)) hide(true);
}

void service_terms_popup::onCloseClick() {
  if (did_click_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  game_event_mgr::instance().dispatch_touch_back_btn();
}

bool service_terms_popup::set_ok(bool in_is_force) {
  // Force skips the agreement check but still sets the version and raises the event.
  if (!in_is_force && !is_agree_all()) {
    ns_notice::notice_mgr::instance().show_error_notice("SERVICE_TERMS_FAIL_AGREE");
    return false;
  }
  ns_network::session& s = ns_network::session::instance();
  s.service_terms_version_set();
  s.dispatch_service_terms_succ();
  return true;
}

}  // namespace ns_service_terms
