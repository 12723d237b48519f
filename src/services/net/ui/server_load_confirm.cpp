/*
 * Puts the server's save beside the local one and holds the server's save text until the player
 * decides. set_info() stores that text and onServerClick() hands it to save_data_mgr, so a
 * successful set_info() has to come first.
 */
#include "src/services/net/ui/server_load_confirm.h"

#include <memory>

#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/net/session.h"
#include "src/services/save/record_brief_data.h"
#include "src/services/save/save_data_mgr.h"

bool server_load_confirm::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->size() <= 2) return false;
  const util_mgr& u = util_mgr::instance();
  const auto record = u.convert_to_type<std::shared_ptr<ns_record::record_brief_data>>(in_obj_list, 0, nullptr);
  const std::string data = u.convert_to_type<std::string>(in_obj_list, 1, "");
  // Refused before any member or widget changes, so a failed call keeps the earlier str_data_.
  if (!record || data.empty()) return false;
  str_data_ = data;
  const lang_mgr& lang = lang_mgr::instance();
  u.set_text(txt_desc_.get(),
             lang.get_text("SERVER_LOAD_CONFIRM_TITLE") + "\n" + lang.get_text("SAVE_TIME") + " : " +
                 u.convert_to_type<std::string>(in_obj_list, 2, ""),
             "");
  if (save_record* server = record_server_.get()) server->set_info(record.get());
  if (save_record* client = record_client_.get()) client->set_info_client();
  return true;
}

void server_load_confirm::onServerClick() {
  if (did_click_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_save_data::save_data_mgr* saves = ns_save_data::save_data_mgr::instance();
  // A missing manager and a failed load take the same path. Success raises the event and then
  // hides; failure hides first and then reports through server_error().
  if (saves && saves->load_from_server(str_data_)) {
    ns_network::session::instance().dispatch_server_save_data_load_succ();
    hide(true);
    return;
  }
  hide(true);
  ns_network::session::instance().server_error("server load fail");
}

void server_load_confirm::onExitClick() {
  if (did_click_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // Nothing is hidden here; the outcome is left to the handlers of the back button event.
  game_event_mgr::instance().dispatch_touch_back_btn();
}

void server_load_confirm::onContactClick() {
  if (did_click_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  game_mgr::instance().send_mail();
}
