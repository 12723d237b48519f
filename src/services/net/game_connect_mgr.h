// game_connect_mgr: the requests that belong to no feature. "time_get_req", the server clock,
// through the main client; the logs "goods_log_req", "pick_log_req" and "debug_log_req" through
// the direct client, which never enters the error state (a log is sent even after a
// disconnection) and drops a failed log without a trace. The goods and pick logs go to the next
// address of the list, the debug log to the fixed base address. Plain process-wide manager, main
// thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/framework/core/enums.h"

class game_connect_mgr {
 public:
  static constexpr const char* TAG = "game_connect_mgr";

  static game_connect_mgr& instance();

  // Asks for the server clock; the callback (may be null) runs with in_obj_list once a valid
  // answer arrived. Queued: counted as a basic-info request and server time unusable until the
  // answer. A clock request already on its way answers this call too (its callback waits with
  // the others; false, nothing counted). Refused otherwise: false, nothing stored.
  bool time_get(const logic::enums::callback_with_obj& in_callback_ok, const obj_list& in_obj_list);
  // The clock answer: position 1 is the server's time in whole seconds (no result code).
  void onTimeGetAns(const std::vector<std::string>* in_items);

  // One change of an owned amount of a reward type (a reward_enum::type, as the log carries it)
  // and index. Refused for a negative type or index, without a uid or without an address (which
  // goods are never logged is the wallet's rule: goods_log::send).
  bool goods_log(int in_reward_type, int in_index, std::int64_t in_value, std::int64_t in_result,
                 const std::string& in_detail);
  // One gacha result; refused for pick -1, a negative item, without a uid or an address.
  bool pick_log(int in_pick_index, int in_sub_index);
  // A client error text for the server; refused only when empty.
  bool debug_log(const std::string& in_str);
  // Sends nothing: false.
  bool reward_ios_version_get() { return false; }

  std::size_t pending_count() const { return pending_.size(); }

  // Test fixtures: a new instance's state.
  void reset_for_test() { pending_.clear(); }

 private:
  game_connect_mgr() = default;

  struct pending {
    logic::enums::callback_with_obj callback;
    obj_list params;
  };
  std::vector<pending> pending_;
};
