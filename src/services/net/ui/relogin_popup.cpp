/*
 * Shows the relogin text and, on the button, closes the dialog and has game_mgr log in again;
 * filling it also sends the goods and sleep mode events.
 */
#include "src/services/net/ui/relogin_popup.h"

#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"

bool relogin_popup::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list) return false;
  const util_mgr& u = util_mgr::instance();
  const std::string reason = u.convert_to_type<std::string>(in_obj_list, 0, "");
  std::string desc = lang_mgr::instance().get_text("ERROR_RELOGIN");
  // The reason goes on its own line: "server load fail" adds "(server load fail)", while an empty
  // one adds no brackets.
  if (!reason.empty()) desc += "\n(" + reason + ")";
  show_texts(desc);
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
