// ns_network::session: the one object through which the login, the account screens and every
// feature's connect manager reach the account side of the game server. It owns the request
// helpers (one per request family), keeps what the server said about the account in this run
// (database index, access token, relogin flag), raises one event per login step and holds the
// client's failure paths: server_error (an answer that makes no sense: popup RELOGIN) and
// disconnect (a lost connection: popup DISCONNECT); the server-exception popup goes through
// util_server. The composition root connects it to the main packet client's disconnect event
// (check_add_event). The uid and the token are secrets: they go to the server only, never to a
// log. Plain process-wide manager, main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "src/framework/core/custom_callback.h"
#include "src/framework/core/enums.h"
#include "src/framework/core/event.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/util_account.h"
#include "src/services/net/util_ip.h"
#include "src/services/net/util_login.h"
#include "src/services/net/util_platform.h"
#include "src/services/net/util_register.h"
#include "src/services/net/util_server.h"
#include "src/services/net/util_service_terms.h"
#include "src/services/net/util_update.h"
#include "src/services/net/util_user_account.h"

namespace ns_network {

class session : public ns_custom::callback::CustomCallback {
 public:
  static constexpr const char* TAG = "ns_network.session";
  static constexpr const char* STR_END = "end";
  static constexpr const char* EXCEPTION_INFO_GET = "exception_info_get_req";
  static constexpr const char* DEBUG_LOG = "debug_log_req";

  static session& instance();

  // The step events of the login.
  ns_custom::event<void()> event_ip_get_succ;
  ns_custom::event<void()> event_version_get_succ;
  ns_custom::event<void()> event_maintenance_check_succ;
  ns_custom::event<void()> event_service_terms_succ;
  ns_custom::event<void()> event_platform_login_succ;
  ns_custom::event<void()> event_account_make;
  ns_custom::event<void()> event_account_make_succ;
  ns_custom::event<void()> event_login_succ;
  ns_custom::event<void()> event_basic_info_get_succ;
  ns_custom::event<void(bool)> event_user_account_email_exist;
  ns_custom::event<void(bool)> event_nickname_exist;
  ns_custom::event<void()> event_nickname_set_succ;
  ns_custom::event<void()> event_nickname_set_cancel;
  ns_custom::event<void()> event_platform_update_succ;
  // The player's state is settled against the server's copy (applied, kept or not needed).
  ns_custom::event<void()> event_server_save_data_load_succ;
  ns_custom::event<void()> event_inquiry_succ;

  // Each raiser is false when nobody listens.
  bool dispatch_ip_get_succ() const { return event_ip_get_succ.raise(); }
  bool dispatch_version_get_succ() const { return event_version_get_succ.raise(); }
  bool dispatch_maintenance_check_succ() const { return event_maintenance_check_succ.raise(); }
  bool dispatch_service_terms_succ() const { return event_service_terms_succ.raise(); }
  bool dispatch_platform_login_succ() const { return event_platform_login_succ.raise(); }
  bool dispatch_account_make() const { return event_account_make.raise(); }
  bool dispatch_account_make_succ() const { return event_account_make_succ.raise(); }
  bool dispatch_login_succ() const { return event_login_succ.raise(); }
  bool dispatch_basic_info_get_succ() const { return event_basic_info_get_succ.raise(); }
  bool dispatch_user_account_email_exist(bool in_is_exist) const { return event_user_account_email_exist.raise(in_is_exist); }
  bool dispatch_nickname_exist(bool in_is_exist) const { return event_nickname_exist.raise(in_is_exist); }
  bool dispatch_nickname_set_succ() const { return event_nickname_set_succ.raise(); }
  bool dispatch_nickname_set_cancel() const { return event_nickname_set_cancel.raise(); }
  bool dispatch_platform_update_succ() const { return event_platform_update_succ.raise(); }
  bool dispatch_server_save_data_load_succ() const { return event_server_save_data_load_succ.raise(); }
  bool dispatch_inquiry_succ() const { return event_inquiry_succ.raise(); }

  // Makes the helpers.
  void init() override;
  // Subscribes onDisconnect to the main packet client's disconnect event when that client exists
  // and is not the one subscribed already (a new client after an app restart is subscribed
  // again); true when it subscribed.
  bool add_event() override;
  bool remove_event() override;
  bool check_add_event() { return add_event(); }
  // Whether onDisconnect hears the live main packet client.
  bool is_subscribed() const {
    return subscribed_ && subscribed_.get() == lib_network::http_connect_best::instance();
  }
  void onDisconnect(const std::string& in_reason) { disconnect(in_reason); }

  // --- requests, each forwarded to its helper (false when the helper refuses) ---
  bool ip_get() { return util_ip_ && util_ip_->ip_get(); }
  bool version_get() { return util_update_ && util_update_->version_get(); }
  bool maintenance_get() { return util_server_ && util_server_->maintenance_get(); }
  // Its callback runs, with in_obj_list, only once the server reported no maintenance, no ban and
  // no other login to the account; checks made before an answer all run with that answer.
  bool check_exception(const logic::enums::callback_with_obj& in_callback_ok, const obj_list& in_obj_list,
                       bool in_is_auto_packet) {
    return util_server_ && util_server_->exception_info_get(in_callback_ok, in_obj_list, in_is_auto_packet);
  }
  bool uid_get(const std::string& in_platform_id) { return util_platform_ && util_platform_->uid_get(in_platform_id); }
  bool platform_add(int in_platform_type, const std::string& in_platform_id) {
    return util_platform_ && util_platform_->platform_add(in_platform_type, in_platform_id);
  }
  bool platform_update(const std::string& in_new_platform_id) {
    return util_platform_ && util_platform_->platform_update(in_new_platform_id);
  }
  bool service_terms_version_get() { return util_service_terms_ && util_service_terms_->version_get(); }
  bool service_terms_version_set() { return util_service_terms_ && util_service_terms_->version_set(); }
  bool login() { return util_login_ && util_login_->login(); }
  bool account_register() { return util_account_ && util_account_->account_register(true); }
  bool account_reset() { return util_account_ && util_account_->reset(); }
  bool register_account() { return util_register_ && util_register_->register_account(); }
  bool nickname_exist(const std::string& in_nickname) {
    return util_user_account_ && util_user_account_->nickname_exist(in_nickname);
  }
  bool nickname_set(const std::string& in_nickname) {
    return util_user_account_ && util_user_account_->nickname_set(in_nickname);
  }
  bool nickname_change(const std::string& in_nickname) {
    return util_user_account_ && util_user_account_->nickname_change(in_nickname);
  }
  bool nickname_get(const std::string& in_uid) { return util_user_account_ && util_user_account_->nickname_get(in_uid); }
  bool connect_code_make() { return util_user_account_ && util_user_account_->connect_code_make(); }
  bool connect_code_input(const std::string& in_code) {
    return util_user_account_ && util_user_account_->connect_code_input(in_code);
  }
  // "" without the helper.
  std::string make_uid(bool in_is_offline) const { return util_account_ ? util_account_->make_uid(in_is_offline) : ""; }
  bool is_offline_uid(const std::string& in_uid) const { return util_account_ && util_account_->is_offline_uid(in_uid); }
  // Nothing asks the server this: false.
  bool user_account_email_exist(const std::string&) { return false; }

  // --- own operations ---
  // Pauses a running battle, marks the game in error and puts the main and the ranking client in
  // ERROR (every request refused until reset). True.
  bool set_error();
  // The relogin path: relogin needed, set_error, the reason to the server's debug log, popup
  // RELOGIN with [reason]; the popup manager's answer.
  bool server_error(const std::string& in_reason);
  // The disconnect path: set_error, the debug log, popup DISCONNECT with [reason].
  bool disconnect(const std::string& in_reason);
  // The basic-info count: each sender counts itself on sending and off on its answer; the answer
  // that leaves none outstanding raises event_basic_info_get_succ. True.
  bool send_basic_info();
  bool receive_basic_info();
  bool reset_basic_info();
  // Adopts the server account of that uid for the signed-in platform id; false without the
  // platform helper, else whether someone heard event_platform_login_succ.
  bool set_new_user(const std::string& in_uid);
  // False when in_is_redis is false and the main packet client is in ERROR; else whether the
  // device reports the internet reachable.
  bool is_online(bool in_is_redis) const;
  static bool is_version_ok(logic::enums::VERSION_STATE in_state);
  // Relogin flag, token and basic-info count cleared, the main and ranking clients emptied and
  // out of ERROR, pending server-state checks dropped; the database index stays. True.
  bool reset();
  bool show_connect_code_input_popup();
  bool show_update_minor_popup();
  bool show_loading();
  bool hide_loading();

  std::int32_t db_index() const { return db_index_; }
  void set_db_index(std::int32_t in_value) { db_index_ = in_value; }
  // The form field "db_idx": the database index as decimal text ("-1" until the login sets it).
  std::string str_db_index() const { return std::to_string(db_index_); }
  bool is_new_user_from_guest() const { return is_new_user_from_guest_; }
  void set_is_new_user_from_guest(bool in_value) { is_new_user_from_guest_ = in_value; }
  bool need_relogin() const { return need_relogin_; }
  // "none" while there is no token.
  std::string access_token() const { return access_token_.empty() ? "none" : access_token_; }
  void set_access_token(std::string in_value) { access_token_ = std::move(in_value); }
  // The token as the form field "token" carries it: empty while there is none (the field is then
  // left out).
  const std::string& token() const { return access_token_; }
  int basic_info_count() const { return send_basic_info_count_; }
  // The reason of the last server error or disconnection of the run ("" before any).
  const std::string& last_reason() const { return last_reason_; }

  // The helpers, made with the session (their answer handlers are reached through these).
  util_ip& ip_helper() { return *util_ip_; }
  util_update& update_helper() { return *util_update_; }
  util_platform& platform_helper() { return *util_platform_; }
  util_service_terms& service_terms_helper() { return *util_service_terms_; }
  util_login& login_helper() { return *util_login_; }
  util_account& account_helper() { return *util_account_; }
  util_register& register_helper() { return *util_register_; }
  util_user_account& user_account_helper() { return *util_user_account_; }
  util_server& server_helper() { return *util_server_; }

  // Test fixtures: a new instance's state (helpers made, not subscribed).
  void reset_for_test();

 private:
  session();

  std::unique_ptr<util_ip> util_ip_;
  std::unique_ptr<util_update> util_update_;
  std::unique_ptr<util_platform> util_platform_;
  std::unique_ptr<util_service_terms> util_service_terms_;
  std::unique_ptr<util_login> util_login_;
  std::unique_ptr<util_account> util_account_;
  std::unique_ptr<util_register> util_register_;
  std::unique_ptr<util_user_account> util_user_account_;
  std::unique_ptr<util_server> util_server_;
  std::int32_t db_index_ = -1;
  std::int32_t send_basic_info_count_ = 0;
  bool is_new_user_from_guest_ = false;
  bool need_relogin_ = false;
  std::string access_token_;
  std::string last_reason_;
  // The main client onDisconnect is subscribed to.
  engine::ref<lib_network::http_connect_best> subscribed_;
};

}  // namespace ns_network
