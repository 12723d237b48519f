/*
 * Starts as a waiting notice that cannot be dismissed and, once event_save_to_server_succ arrives,
 * becomes a success notice that can. The subscription is made and dropped in the popup's own event
 * hooks.
 */
#include "src/services/net/ui/save_ing.h"

#include "src/services/game/game_event_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"

bool save_ing::add_event() {
  // The base goes first: when it refuses, no handler is added.
  if (!popup::add_event()) return false;
  game_event_mgr::instance().event_save_to_server_succ.add(this, &save_ing::onSaveToServerSucc);
  return true;
}

bool save_ing::remove_event() {
  if (!popup::remove_event()) return false;
  game_event_mgr::instance().event_save_to_server_succ.remove(this, &save_ing::onSaveToServerSucc);
  return true;
}

bool save_ing::set_info(const obj_list&) {
  const lang_mgr& lang = lang_mgr::instance();
  const util_mgr& u = util_mgr::instance();
  u.set_text(txt_desc_.get(), lang.get_text("SAVE_ING") + "\n" + lang.get_text("WAIT_NOTICE"), "");
  if (engine::ui::button* confirm = btn_confirm_.get()) u.set_visible_obj(&confirm->game_obj(), false);
  return true;
}

void save_ing::onSaveToServerSucc() {
  // Undoes what init() set, so the dark layer and the back key can close the popup from here on.
  hide_when_click_dark_layer_ = true;
  is_hide_using_back_btn_ = true;
  const util_mgr& u = util_mgr::instance();
  u.set_text(txt_desc_.get(), lang_mgr::instance().get_text("SAVE_SUCC"), "");
  if (engine::ui::button* confirm = btn_confirm_.get()) u.set_visible_obj(&confirm->game_obj(), true);
}
