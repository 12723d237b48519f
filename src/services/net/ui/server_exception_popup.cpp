/*
 * Turns an exception type and an optional server text into a title and a description, ends the
 * tutorial and sends the sleep mode event. Both buttons look at did_click_, but only exit sets it
 * here.
 */
#include "src/services/net/ui/server_exception_popup.h"

#include <any>

#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/tutorial/tutorial_mgr.h"

namespace {

using exception_type = logic::enums::SERVER_EXCEPTION_TYPE;

// The type as it was given: the enum, or its number.
exception_type read_type(const std::any& in_value) {
  // The pointer form of any_cast gives null on a mismatch instead of throwing. It matches the
  // exact type only, so a number held as long is read as NONE.
  if (const auto* t = std::any_cast<exception_type>(&in_value)) return *t;
  if (const auto* n = std::any_cast<int>(&in_value)) return static_cast<exception_type>(*n);
  return exception_type::NONE;
}

}  // namespace

bool server_exception_popup::set_info(const obj_list& in_obj_list) {
  // Both entries must be present, even when the text is empty; reading entry 0 below relies on
  // this check.
  if (!in_obj_list || in_obj_list->size() < 2) return false;
  const util_mgr& u = util_mgr::instance();
  const std::string text = u.convert_to_type<std::string>(in_obj_list, 1, "");
  const char* title = "ERROR";
  const char* desc = "ERROR_NONE";
  switch (read_type((*in_obj_list)[0])) {
    case exception_type::MAINTENANCE:
      title = "MAINTENANCE2";
      desc = "MAINTENANCE_DESC";
      break;
    case exception_type::BAN:
      title = "BAN";
      desc = "BAN_DESC";
      break;
    case exception_type::DUPLICATE:
      title = "DISCONNECT";
      desc = "DISCONNECT_DESC";
      break;
    default:
      break;
  }
  const lang_mgr& lang = lang_mgr::instance();
  u.set_text(txt_title_.get(), lang.get_text(title), "");
  // A server text replaces the description only: a BAN with the text "x" keeps the BAN title.
  show_texts(text.empty() ? lang.get_text(desc) : text);
  ns_tutorial::tutorial_mgr::instance().end(true);
  game_event_mgr::instance().dispatch_sleep_mode_visible(false);
  return true;
}

void server_exception_popup::onExitClick() {
  if (did_click_) return;
  // Set before quit(), so later taps on exit or contact return at once.
  did_click_ = true;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  game_mgr::instance().quit();
}

void server_exception_popup::onContactClick() {
  if (did_click_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  game_mgr::instance().send_mail();
}
