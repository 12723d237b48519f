/*
 * Sends the operator requests and relays coupon edits and confirmations. configure() has to run
 * first: both send functions return false while the credential or their own base address is empty.
 * Each send copies the caller's fields through with_token(), which adds the credential, and hands
 * them to a client with the callback. reset() empties the events, the confirm seam and the
 * settings, so sending is refused again until the next configure().
 */
#include "src/tools/operator/op_tool_mgr.h"

#include "src/framework/core/log_mgr.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/http_connect_best_direct.h"
#include "src/services/net/http_connect_best_redis.h"

namespace ns_op_tool {

op_tool_mgr& op_tool_mgr::instance() {
  static op_tool_mgr mgr;
  return mgr;
}

void op_tool_mgr::configure(std::string in_op_url, std::string in_op_redis_url, std::string in_credential) {
  op_url_ = std::move(in_op_url);
  op_redis_url_ = std::move(in_op_redis_url);
  credential_ = std::move(in_credential);
}

// Works on a copy, so the caller's list never gains the credential. Null fields are accepted and
// give a list with op_token alone.
lib_network::data_list op_tool_mgr::with_token(const lib_network::data_list* in_fields) const {
  lib_network::data_list out;
  if (in_fields) {
    for (const auto& [k, v] : in_fields->items()) out.add_item(k, v);
  }
  out.add_item("op_token", credential_);
  return out;
}

bool op_tool_mgr::send_packet(const std::string& in_name, const lib_network::data_list* in_fields, callback in_callback,
                              bool in_is_direct, bool in_is_unique) {
  if (in_name.empty()) {
    log_mgr::instance().log(TAG, "send_packet error. packet name empty");
    return false;
  }
  // This refusal is silent, unlike the empty name above, and in_callback is dropped uncalled.
  if (credential_.empty() || op_url_.empty()) return false;
  lib_network::http_connect_best_abstract* client = nullptr;
  if (in_is_direct) {
    client = lib_network::http_connect_best_direct::instance();
  } else {
    client = lib_network::http_connect_best::instance();
  }
  if (!client) return false;
  const lib_network::data_list fields = with_token(in_fields);
  // fields is a local, so its pointer is good only during this call. One slash is added here: base
  // "b" and name "n" give "b/n.php".
  return client->send_with_url(in_name, op_url_ + "/" + in_name + ".php", &fields, std::move(in_callback),
                               in_is_unique);
}

bool op_tool_mgr::send_packet_redis(const std::string& in_name, const lib_network::data_list* in_fields,
                                    callback in_callback, bool in_is_unique) {
  if (in_name.empty()) {
    log_mgr::instance().log(TAG, "send_packet error. packet name empty");
    return false;
  }
  if (credential_.empty() || op_redis_url_.empty()) return false;
  lib_network::http_connect_best_redis* client = lib_network::http_connect_best_redis::instance();
  if (!client) return false;
  const lib_network::data_list fields = with_token(in_fields);
  return client->send_with_url(in_name, op_redis_url_ + "/" + in_name + ".php", &fields, std::move(in_callback),
                               in_is_unique);
}

void op_tool_mgr::confirm(const std::string& in_text, std::function<void()> in_on_yes) const {
  if (confirm_) confirm_(in_text, std::move(in_on_yes));
}

bool op_tool_mgr::dispatch_send_coupon_type_update(const coupon::coupon_type_info* in_info) {
  // The record is dereferenced for raise(), so null has to stop here.
  if (!in_info) return false;
  return send_coupon_type_update.raise(*in_info);
}

bool op_tool_mgr::dispatch_send_coupon_reward_update(const coupon::coupon_reward_info* in_info) {
  if (!in_info) return false;
  return send_coupon_reward_update.raise(*in_info);
}

void op_tool_mgr::reset() {
  send_coupon_type_update.clear();
  send_coupon_type_delete.clear();
  send_coupon_reward_update.clear();
  send_coupon_reward_delete.clear();
  confirm_ = nullptr;
  configure({}, {}, {});
}

}  // namespace ns_op_tool
