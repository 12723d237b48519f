/*
 * Keeps the login session's shared state and turns failures into popups. Requests are forwarded to
 * the helpers that init makes. Both failure paths go through set_error, which puts the main and
 * ranking clients in ERROR; reset brings them out again. A counter gathers several basic-info
 * answers into one event. add_event ties onDisconnect to the current main client and has to run
 * again when that client is replaced.
 */
#include "src/services/net/session.h"

#include <any>
#include <memory>
#include <vector>

#include "engine/platform/application.h"
#include "src/services/app/loading/loading_mgr.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/net/game_connect_mgr.h"
#include "src/services/net/http_connect_best_redis.h"

namespace ns_network {

session& session::instance() {
  static session s;
  return s;
}

session::session() { init(); }

void session::init() {
  // set_error, reset and the helper accessors use these pointers without a null test, so the
  // helpers have to exist before anything else is called.
  util_ip_ = std::make_unique<util_ip>();
  util_update_ = std::make_unique<util_update>();
  util_platform_ = std::make_unique<util_platform>();
  util_service_terms_ = std::make_unique<util_service_terms>();
  util_login_ = std::make_unique<util_login>();
  util_account_ = std::make_unique<util_account>();
  util_register_ = std::make_unique<util_register>();
  util_user_account_ = std::make_unique<util_user_account>();
  util_server_ = std::make_unique<util_server>();
}

void session::reset_for_test() {
  // Comes before the assignment, which overwrites the subscribed_ that remove_event needs to find
  // the client.
  remove_event();
  *this = session();
  subscribed_ = nullptr;
  for (lib_network::http_connect_best_abstract* c :
       std::initializer_list<lib_network::http_connect_best_abstract*>{lib_network::http_connect_best::instance(),
                                                                       lib_network::http_connect_best_redis::instance()}) {
    if (c) c->reset(false);
  }
}

bool session::add_event() {
  lib_network::http_connect_best* client = lib_network::http_connect_best::instance();
  // With the same client as before nothing is done, so repeated calls do not add onDisconnect
  // twice.
  if (!client || subscribed_.get() == client) return false;
  if (lib_network::http_connect_best* old = subscribed_.get()) old->event_disconnect.remove(this, &session::onDisconnect);
  // Removed before it is added, so the base starts afresh on a change of client. The result is
  // ignored, since on a first subscription there may be nothing to remove.
  ns_custom::callback::CustomCallback::remove_event();
  ns_custom::callback::CustomCallback::add_event();
  client->event_disconnect.add(this, &session::onDisconnect);
  subscribed_ = client;
  return true;
}

bool session::remove_event() {
  // The base decides: when it reports false, the client keeps its handler and subscribed_ stays as
  // it is.
  if (!ns_custom::callback::CustomCallback::remove_event()) return false;
  if (lib_network::http_connect_best* client = subscribed_.get()) {
    client->event_disconnect.remove(this, &session::onDisconnect);
  }
  subscribed_ = nullptr;
  return true;
}

bool session::set_error() {
  game_info_mgr& settings = game_info_mgr::instance();
  // Outside a battle the pause flag is left as it was, not cleared.
  if (const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
      scenes && scenes->is_current_scene_battle()) {
    settings.set_is_pause(true);
  }
  settings.set_is_error(true);
  if (auto* main = lib_network::http_connect_best::instance()) main->reset(true);
  if (auto* redis = lib_network::http_connect_best_redis::instance()) redis->reset(true);
  // The checks on their way went with the queue: their actions do not happen.
  util_server_->clear();
  return true;
}

bool session::server_error(const std::string& in_reason) {
  // Set on this path only; disconnect leaves the flag alone, so need_relogin() tells the two
  // failures apart.
  need_relogin_ = true;
  last_reason_ = in_reason;
  set_error();
  game_connect_mgr::instance().debug_log(in_reason);
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::RELOGIN,
                                              std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_reason}));
}

bool session::disconnect(const std::string& in_reason) {
  last_reason_ = in_reason;
  set_error();
  game_connect_mgr::instance().debug_log(in_reason);
  // The any holds a std::string, so the reader of the parameters has to cast to exactly that type.
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::DISCONNECT,
                                              std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_reason}));
}

bool session::send_basic_info() {
  // Only counts; the caller sends the request itself.
  ++send_basic_info_count_;
  return true;
}

bool session::receive_basic_info() {
  --send_basic_info_count_;
  // With two requests out, the first answer takes the count from 2 to 1 and stops here; the second
  // takes it to 0 and raises the event. An answer that finds the count at 0 makes it -1, which is
  // put back to 0, and the event is raised too.
  if (send_basic_info_count_ > 0) return true;
  send_basic_info_count_ = 0;
  dispatch_basic_info_get_succ();
  return true;
}

bool session::reset_basic_info() {
  send_basic_info_count_ = 0;
  return true;
}

bool session::set_new_user(const std::string& in_uid) {
  if (!util_platform_) return false;
  game_info_mgr& info = game_info_mgr::instance();
  // The player's data is replaced before platform_login_succ, so whatever that call sets off reads
  // the new uid.
  info.set_uid(in_uid);
  info.set_nickname("");
  info.reset_pvp_reserved();
  return util_platform_->platform_login_succ();
}

bool session::is_online(bool in_is_redis) const {
  const lib_network::http_connect_best* client = lib_network::http_connect_best::instance();
  // An ERROR on the main client does not count against the ranking client, which is judged by
  // reachability alone.
  if (!in_is_redis && client && client->is_error()) return false;
  return engine::application::internet_reachability() != engine::network_reachability::not_reachable;
}

bool session::is_version_ok(logic::enums::VERSION_STATE in_state) {
  return in_state == logic::enums::VERSION_STATE::SAME || in_state == logic::enums::VERSION_STATE::CLIENT_NEW;
}

bool session::reset() {
  // last_reason_ and is_new_user_from_guest_ are not touched and outlive the reset.
  need_relogin_ = false;
  access_token_.clear();
  if (auto* main = lib_network::http_connect_best::instance()) main->reset(false);
  if (auto* redis = lib_network::http_connect_best_redis::instance()) redis->reset(false);
  send_basic_info_count_ = 0;
  util_server_->clear();
  return true;
}

bool session::show_connect_code_input_popup() {
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::CONNECT_CODE_INPUT,
                                              std::make_shared<std::vector<std::any>>());
}

bool session::show_update_minor_popup() {
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::UPDATE_MINOR,
                                              std::make_shared<std::vector<std::any>>());
}

bool session::show_loading() { return loading_mgr::instance().show_indicator(); }

bool session::hide_loading() { return loading_mgr::instance().hide_indicator(); }

}  // namespace ns_network
