/*
 * Fetches an opponent's save and enters the PvP scene with it. send_get opens an attempt and sends
 * the request, onEnemyGetAns judges the answer, and either next_scene or set_fail closes the
 * attempt. did_process_ marks it closed, so a further answer or failure is ignored until send_get
 * or reset clears the flag.
 */
#include "src/features/pvp/pvp_connect_mgr.h"

#include "src/features/pvp/enemy_save_reader.h"
#include "src/features/pvp/pvp_mgr.h"
#include "src/framework/core/log_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/save/save_data_mgr.h"

namespace ns_pvp {

namespace {

bool empty_enemy_stores() {
  ns_save_data::save_data_mgr* saves = ns_save_data::save_data_mgr::instance();
  return saves && saves->reset_all_enemy();
}

}  // namespace

bool util_enemy_info_get::send_get(const std::string& in_uid, int in_db_index, scene in_scene_index) {
  if (in_db_index < 0 || in_scene_index == scene::NONE || in_uid.empty()) return false;
  // The flag must be cleared before send_get_internal, which refuses to send while it is set.
  did_process_ = false;
  scene_index_ = scene::NONE;
  empty_enemy_stores();
  scene_index_ = in_scene_index;
  return send_get_internal(in_uid, in_db_index);
}

bool util_enemy_info_get::send_get_internal(const std::string& in_uid, int in_db_index) {
  if (did_process_ || in_db_index < 0 || in_uid.empty()) return false;
  auto* client = lib_network::http_connect_best::instance();
  if (!client) return false;
  lib_network::data_list fields;
  fields.add_item("uid", in_uid);
  fields.add_item("db_idx", std::to_string(in_db_index));
  return client->send(
      ENEMY_GET, &fields,
      [](const std::vector<std::string>* in_items) {
        // The helper is looked up again when the answer arrives instead of capturing this, since
        // init() can replace the object in between.
        if (util_enemy_info_get* get = pvp_connect_mgr::instance().enemy_info_get()) get->onEnemyGetAns(in_items);
      },
      true, false, false);
}

bool util_enemy_info_get::reset() {
  did_process_ = false;
  scene_index_ = scene::NONE;
  empty_enemy_stores();
  return true;
}

bool util_enemy_info_get::set_fail() {
  if (did_process_) return false;
  // Set before reporting, so a second failure in the same attempt returns false and shows no
  // second popup.
  did_process_ = true;
  return pvp_mgr::instance().set_fail_outgame(scene::PVP_BASIC, pvp_enum::ERROR::ENEMY_INFO);
}

bool util_enemy_info_get::set_enemy_info(const std::string& in_text) {
  if (in_text.empty()) return false;
  std::string reason;
  if (load_enemy_save(in_text, &reason)) return true;
  log_mgr::instance().log(TAG, "the opponent's save is refused: " + reason);
  return false;
}

void util_enemy_info_get::onEnemyGetAns(const std::vector<std::string>* in_items) {
  if (did_process_) return;
  // The size test guards the [2] access below: an answer with only two items goes to set_fail even
  // when its code is 1.
  const bool ok = in_items && util_mgr::instance().convert_to_int(*in_items, 1, -1) == 1 && in_items->size() > 2;
  if (ok && set_enemy_info((*in_items)[2])) {
    next_scene();
    return;
  }
  set_fail();
}

bool util_enemy_info_get::next_scene() {
  if (did_process_) return false;
  // The attempt counts as ended from here, even if a later step returns false; set_fail would then
  // report nothing.
  did_process_ = true;
  ns_notice::notice_mgr::instance().hide_notice();
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (!scenes || !scenes->is_pvp_scene(scene_index_)) return false;
  using popup = ns_popup::popup_enum::index;
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  popups.hide(popup::DUNGEON_SELECT, true);
  popups.hide(popup::PVP_BASIC_OVERVIEW, true);
  popups.hide(popup::PVP_BASIC_RESULT, true);
  game_event_mgr& events = game_event_mgr::instance();
  // When the target scene is already running it is reset in place; if no reset is raised, the game
  // scene is asked for instead.
  if (scenes->current_scene_index() == scene_index_) {
    if (!events.dispatch_game_reset()) events.dispatch_scene_change(scene::GAME);
    return true;
  }
  // A refused scene change shows an error notice and returns false, with the opponent stores left
  // filled.
  if (!events.dispatch_scene_change(scene_index_)) {
    ns_notice::notice_mgr::instance().show_error_notice("");
    return false;
  }
  return true;
}

pvp_connect_mgr& pvp_connect_mgr::instance() {
  static pvp_connect_mgr mgr;
  return mgr;
}

bool pvp_connect_mgr::enemy_get(const std::string& in_uid, int in_db_index, ns_scene::scene_enum::index in_scene_index) {
  if (!enemy_info_get_) return false;
  return enemy_info_get_->send_get(in_uid, in_db_index, in_scene_index);
}

}  // namespace ns_pvp
