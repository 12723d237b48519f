/*
 * Starts the platform sign-in and passes its outcome to the session. The login event reaches
 * onPlatformLogin, which calls the kind in type_; login_complete and guest_login then end in
 * session::uid_get or dispatch_platform_login_succ. Signing in and out need a kind, so init or
 * check_init has to come first.
 */
#include "src/services/net/platform_mgr.h"

#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/log_mgr.h"
#include "src/services/net/session.h"
#include "src/services/net/type_play_store.h"

namespace ns_platform {

platform_mgr& platform_mgr::instance() {
  static platform_mgr mgr;
  return mgr;
}

void platform_mgr::init() { init_type(); }

bool platform_mgr::init_type() {
  // Destroys a kind that already exists, so pointers taken from type() go stale; check_init avoids
  // this by making one only when there is none.
  type_ = std::make_unique<type_play_store>();
  return true;
}

bool platform_mgr::check_init() {
  if (!type_) init();
  return true;
}

bool platform_mgr::add_event() {
  // When the base class refuses, the handler is not subscribed; remove_event mirrors this, which
  // keeps the two in step.
  if (!CustomCallback::add_event()) return false;
  game_event_mgr::instance().event_platform_login.add(this, &platform_mgr::onPlatformLogin);
  return true;
}

bool platform_mgr::remove_event() {
  if (!CustomCallback::remove_event()) return false;
  game_event_mgr::instance().event_platform_login.remove(this, &platform_mgr::onPlatformLogin);
  return true;
}

void platform_mgr::onPlatformLogin() {
  if (!type_) {
    log_mgr::instance().log_error(TAG, "onPlatformLogin Error. type null");
    return;
  }
  type_->login();
}

bool platform_mgr::login_complete(const std::string& in_platform_id) {
  game_info_mgr& info = game_info_mgr::instance();
  ns_network::session& s = ns_network::session::instance();
  if (in_platform_id.empty()) {
    info.set_platform_id("");
    info.set_platform_id_new("");
    return s.dispatch_platform_login_succ();
  }
  // Only the new id is stored here, before the exchange starts; the stored platform_id stays as it
  // was.
  info.set_platform_id_new(in_platform_id);
  return s.uid_get(in_platform_id);
}

bool platform_mgr::guest_login() {
  game_info_mgr& info = game_info_mgr::instance();
  // A failed or absent sign-in does not turn a platform player into a guest.
  if (!info.is_guest()) return login_complete(info.platform_id());
  ns_network::session& s = ns_network::session::instance();
  // Only a new user gets a uid here; a returning guest keeps the one already stored, since a fresh
  // one would replace it.
  if (info.is_new_user()) info.set_uid(s.make_uid(false));
  return s.dispatch_platform_login_succ();
}

bool platform_mgr::logout() {
  if (!type_) {
    log_mgr::instance().log_error(TAG, "logout Error. type null");
    return false;
  }
  return type_->logout();
}

bool platform_mgr::achievement_show() { return type_ && type_->achievement_show(); }

bool platform_mgr::achievement_report(const std::string& in_str) {
  return type_ && !in_str.empty() && type_->achievement_report(in_str);
}

std::string platform_mgr::str_current_platform_login_name() const {
  if (!type_) return std::string();
  // The kind gives a language key, not display text; an empty key skips the lookup.
  const std::string key = type_->platform_login_name();
  return key.empty() ? std::string() : lang_mgr::instance().get_text(key);
}

}  // namespace ns_platform
