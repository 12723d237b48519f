// ns_op_tool::op_tool_mgr: the console's request sender and its four coupon edit events. Every
// request goes to one of the two operator endpoints ("<base>/<name>.php") with the operator
// credential as the field op_token; a unique request is refused while one of that name waits in
// its client. Confirmations of destructive actions go through the confirm seam: the console's
// front end (its command reader, or a test) answers them. One instance for the process; main
// thread only.
#pragma once

#include <functional>
#include <string>

#include "src/framework/core/event.h"
#include "src/services/net/data_list.h"
#include "src/services/net/network_enum.h"
#include "src/tools/operator/op_records.h"

namespace ns_op_tool {

class op_tool_mgr {
 public:
  static constexpr const char* TAG = "ns_op_tool.op_tool_mgr";
  using callback = lib_network::network_enum::callback_with_obj;
  // Asks the operator (in_text) and runs in_on_yes only when the answer is yes.
  using confirm_fn = std::function<void(const std::string& in_text, std::function<void()> in_on_yes)>;

  static op_tool_mgr& instance();

  void configure(std::string in_op_url, std::string in_op_redis_url, std::string in_credential);
  const std::string& op_url() const { return op_url_; }
  const std::string& op_redis_url() const { return op_redis_url_; }
  bool has_credential() const { return !credential_.empty(); }

  // To the operator endpoint, through the direct client (in_is_direct) or the main client; false,
  // nothing sent, for an empty name (logged), without a credential or when the client refuses.
  bool send_packet(const std::string& in_name, const lib_network::data_list* in_fields, callback in_callback,
                   bool in_is_direct, bool in_is_unique);
  // To the operator chat endpoint through the ranking and chat client.
  bool send_packet_redis(const std::string& in_name, const lib_network::data_list* in_fields, callback in_callback,
                         bool in_is_unique);

  void set_confirm(confirm_fn in_confirm) { confirm_ = std::move(in_confirm); }
  // Without a seam nothing destructive happens.
  void confirm(const std::string& in_text, std::function<void()> in_on_yes) const;

  ns_custom::event<void(const coupon::coupon_type_info&)> send_coupon_type_update;
  ns_custom::event<void(int)> send_coupon_type_delete;
  ns_custom::event<void(const coupon::coupon_reward_info&)> send_coupon_reward_update;
  ns_custom::event<void(int)> send_coupon_reward_delete;
  // False when nobody listens or, for an update, without a record.
  bool dispatch_send_coupon_type_update(const coupon::coupon_type_info* in_info);
  bool dispatch_send_coupon_type_delete(int in_no) { return send_coupon_type_delete.raise(in_no); }
  bool dispatch_send_coupon_reward_update(const coupon::coupon_reward_info* in_info);
  bool dispatch_send_coupon_reward_delete(int in_no) { return send_coupon_reward_delete.raise(in_no); }

  // Back to a new process's state (tests).
  void reset();

 private:
  op_tool_mgr() = default;
  lib_network::data_list with_token(const lib_network::data_list* in_fields) const;

  std::string op_url_;
  std::string op_redis_url_;
  std::string credential_;
  confirm_fn confirm_;
};

}  // namespace ns_op_tool
