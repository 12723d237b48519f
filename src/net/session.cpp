/*
 * Keeps the login's shared state and routes its failures and server-state checks through the
 * packet client. server_error() leads through set_error(), which stops the main client, so its
 * debug log takes a separate client; reset() opens the main one again. check_exception() stores a
 * callback and sends the request, and complete_exception_check() later takes that callback out and
 * runs it.
 */
#include "src/net/session.h"

#include <any>
#include <memory>
#include <vector>

#include "engine/platform/application.h"
#include "src/app/popup/popup_mgr.h"
#include "src/app/scene/scene_mgr.h"
#include "src/core/game/game_info_mgr.h"
#include "src/net/http_connect_best.h"
#include "src/player/packet_client.h"

namespace ns_network {

session& session::instance() {
  static session s;
  return s;
}

void session::reset_for_test() {
  *this = session();
  lib_network::http_connect_best::instance().reset(false);
}

bool session::is_online(bool in_is_redis) const {
  if (!in_is_redis && lib_network::http_connect_best::instance().is_error()) return false;
  return engine::application::internet_reachability() != engine::network_reachability::not_reachable;
}

bool session::reset() {
  need_relogin_ = false;
  access_token_.clear();
  lib_network::http_connect_best::instance().reset(false);
  basic_info_count_ = 0;
  return true;
}

void session::set_error() {
  game_info_mgr& settings = game_info_mgr::instance();
  if (const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
      scenes && scenes->is_current_scene_battle()) {
    settings.set_is_pause(true);
  }
  settings.set_is_error(true);
  // Passing true leaves the client in its error state, whereas reset() passes false to clear it.
  lib_network::http_connect_best::instance().reset(true);
}

bool session::server_error(const std::string& in_reason) {
  need_relogin_ = true;
  set_error();
  debug_log(in_reason);
  ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::RELOGIN,
                                       std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_reason}));
  return true;
}

// Through the direct client, which never enters the error state, so the reason reaches the server
// even now.
bool session::debug_log(const std::string& in_text) const {
  if (in_text.empty()) return false;
  const std::string& uid = game_info_mgr::instance().uid();
  // Placeholders keep the fields filled before login: with no uid and db_index_ at -1, the server
  // gets "empty" and "0".
  return packet_client::current().send(DEBUG_LOG, {{"uid", uid.empty() ? std::string("empty") : uid},
                                                   {"str", in_text},
                                                   {"db_idx", db_index_ < 0 ? std::string("0") : str_db_index()}});
}

bool session::check_exception(const logic::enums::callback_with_obj& in_callback, const obj_list& in_params,
                              bool in_is_auto_packet) {
  const game_info_mgr& settings = game_info_mgr::instance();
  // Tested before anything is stored, so a refused call leaves an earlier waiting check and its
  // callback untouched.
  if (settings.lang_type() == lang_enum::lang_type::NONE) return false;
  exception_callback_ = in_callback;
  exception_params_ = in_params;
  is_exception_check_send_ = true;
  auto& client = lib_network::http_connect_best::instance();
  // Drops a queued older check; otherwise its answer would use up the callback just stored for the
  // new one.
  client.remove_item_using_packet_name(EXCEPTION_INFO_GET);
  lib_network::data_list fields;
  fields.add_item("uid", settings.uid());
  fields.add_item("lang_type", std::to_string(static_cast<int>(settings.lang_type())));
  fields.add_item("db_idx", str_db_index());
  return client.send(EXCEPTION_INFO_GET, fields, nullptr, true, in_is_auto_packet, true);
}

bool session::complete_exception_check() {
  if (!is_exception_check_send_) return false;
  is_exception_check_send_ = false;
  // The callback and its parameters are moved to locals and the members cleared before the call.
  // The callback may therefore start a new check_exception() without its stored callback being
  // wiped afterwards.
  const logic::enums::callback_with_obj callback = std::move(exception_callback_);
  const obj_list params = std::move(exception_params_);
  exception_callback_ = nullptr;
  exception_params_ = nullptr;
  if (callback) callback(params);
  return true;
}

}  // namespace ns_network
