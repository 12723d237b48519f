// ns_network::session: the shared session with the game server: the account's database index and
// access token, whether a relogin is needed, the basic-info count of the login and the pending
// exception check. Its failure path (server_error) stops the game's traffic until reset: the main
// packet client enters its error state, the reason goes to the server's debug log and the RELOGIN
// popup opens with it. Plain process-wide manager, main thread only.
// least form: no sign-in, login steps or answer reading (they come with the connection layer).
#pragma once

#include <cstdint>
#include <string>

#include "src/core/enums.h"
#include "src/core/event.h"

namespace ns_network {

class session {
 public:
  static constexpr const char* TAG = "ns_network.session";
  static constexpr const char* EXCEPTION_INFO_GET = "exception_info_get_req";
  static constexpr const char* DEBUG_LOG = "debug_log_req";

  static session& instance();

  // False when in_is_redis is false and the main packet client is in its error state; else
  // whether the device reports the internet reachable (carrier or local network).
  bool is_online(bool in_is_redis) const;
  // Relogin request and access token cleared, the main packet client emptied and out of its error
  // state, basic-info count 0; the database index stays. True.
  bool reset();
  // Pauses a running battle, marks the game in error and puts the main packet client in its
  // error state (every request refused until reset).
  void set_error();
  // Marks that a relogin is needed, set_error, sends the reason to the server's debug log and
  // opens the RELOGIN popup with [reason]. True.
  bool server_error(const std::string& in_reason);
  // Sends "exception_info_get_req" {uid, lang_type, db_idx}; at most one check waits: a new check
  // replaces the queued request and the stored callback. False without sending while the game
  // language is unset, or when the client refuses the request. The callback runs with in_params
  // once the answer reports that all is well.
  bool check_exception(const logic::enums::callback_with_obj& in_callback, const obj_list& in_params,
                       bool in_is_auto_packet);
  bool is_exception_check_send() const { return is_exception_check_send_; }
  // The check's answer reported no maintenance, no ban and the same login count: the stored
  // callback and parameters are taken (and cleared) and the callback runs with them. False when
  // no check was waiting.
  bool complete_exception_check();

  std::int32_t db_index() const { return db_index_; }
  void set_db_index(std::int32_t in_value) { db_index_ = in_value; }
  // The form field "db_idx": the database index as decimal text ("-1" until the login sets it).
  std::string str_db_index() const { return std::to_string(db_index_); }
  bool need_relogin() const { return need_relogin_; }
  // "none" while there is no token.
  std::string access_token() const { return access_token_.empty() ? "none" : access_token_; }
  void set_access_token(std::string in_value) { access_token_ = std::move(in_value); }
  int basic_info_count() const { return basic_info_count_; }

  // The player's state is settled against the server's copy (applied, kept or not needed); the
  // login leaves its server-save step on it.
  ns_custom::event<void()> event_server_save_data_load_succ;
  // False when nobody listens.
  bool dispatch_server_save_data_load_succ() const { return event_server_save_data_load_succ.raise(); }
  void send_basic_info() { ++basic_info_count_; }

  // Test fixtures: a new instance's state.
  void reset_for_test();

 private:
  session() = default;
  bool debug_log(const std::string& in_text) const;

  std::int32_t db_index_ = -1;
  std::string access_token_;
  bool need_relogin_ = false;
  int basic_info_count_ = 0;
  bool is_exception_check_send_ = false;
  logic::enums::callback_with_obj exception_callback_;
  obj_list exception_params_;
};

}  // namespace ns_network
