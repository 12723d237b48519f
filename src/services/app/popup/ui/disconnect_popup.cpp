/*
 * Shows the disconnect screen with the client version and buttons for logging in again, quitting
 * and opening the community page. Filling it in also changes state outside the popup: it sends the
 * goods and sleep mode visibility events and ends the tutorial.
 */
#include "src/services/app/popup/ui/disconnect_popup.h"

#include "engine/platform/application.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/conf.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/tutorial/tutorial_mgr.h"

void disconnect_popup::init() {
  hide_when_click_dark_layer_ = false;
  const auto& u = util_mgr::instance();
  u.set_visible_obj(obj_uid_viewer_.get(), false);
  u.set_visible_obj(txt_debug_.get(), false);
}

bool disconnect_popup::set_info(const obj_list& in_obj_list) {
  // An empty list is refused before any of the outside effects below happen.
  if (!in_obj_list || in_obj_list->empty()) return false;
  const auto& u = util_mgr::instance();
  (void)u.unpack<std::string>(in_obj_list, 0, "");  // the reason stays with the logs
  u.set_text(txt_version_.get(), lang_mgr::instance().get_text("GAME_VERSION") + " : " + conf::CLIENT_VERSION(), "");
  auto* scenes = ns_scene::scene_mgr::instance();
  // Hidden only in the login scene; with no scene manager the inner test is false, so the button
  // shows.
  u.set_visible_obj(btn_relogin_.get(), !(scenes && scenes->is_current_scene_login()));
  auto& events = game_event_mgr::instance();
  events.dispatch_goods_visible(false, true);
  ns_tutorial::tutorial_mgr::instance().end(true);
  events.dispatch_sleep_mode_visible(false);
  return true;
}

void disconnect_popup::onReloginClick() {
  if (did_click_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  hide(true);
  game_mgr::instance().relogin(false);
}

void disconnect_popup::onExitClick() {
  if (did_click_) return;
  // This path does not call hide, so it sets the flag itself to ignore further presses.
  did_click_ = true;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  game_mgr::instance().quit();  // once per process
}

// Neither closes the popup nor sets did_click_, so relogin and exit still work afterwards.
void disconnect_popup::onCafeClick() {
  if (did_click_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  engine::application::open_url(logic::enums::URL_COMMUNITY_CAFE());
}
