// ns_network::util_server: the server-state requests. "maintenance_get_req" (the login's
// maintenance step) and "exception_info_get_req", the check before every important upload or
// grant: maintenance for this client, a ban, another device's login since this one's. A check's
// callback runs only when all three pass; maintenance, a ban or another login open popup
// SERVER_EXCEPTION (set_error), an unusable answer (too short, a failed result, an empty
// section) is the session's server error naming the handler. Checks asked for while one is on
// its way are all answered by it: their callbacks wait in order and all run when it passes; a
// failed check drops them (their actions do not happen). Owned by the session; main thread only.
#pragma once

#include <string>
#include <vector>

#include "src/framework/core/enums.h"

namespace ns_network {

class util_server {
 public:
  static constexpr const char* TAG = "ns_network.util_server";
  using exception_type = logic::enums::SERVER_EXCEPTION_TYPE;

  // False, nothing sent, while the language is unset.
  bool maintenance_get();
  void onMaintenanceGetAns(const std::vector<std::string>* in_items);
  // False, nothing stored or sent, while the language is unset or when the client refuses.
  bool exception_info_get(const logic::enums::callback_with_obj& in_callback_ok, const obj_list& in_obj_list,
                          bool in_is_auto_packet);
  void onExceptionInfoGetAns(const std::vector<std::string>* in_items);
  // The server-exception path: the debug log for a ban or another login, the session's error
  // state, popup SERVER_EXCEPTION with [type, text]. False for NONE.
  bool set_error(exception_type in_type, const std::string& in_text);

  bool is_exception_check_send() const { return is_exception_check_send_; }
  std::size_t pending_count() const { return pending_.size(); }
  // Drops the waiting callbacks (the session's reset).
  void clear() {
    pending_.clear();
    is_exception_check_send_ = false;
  }

 private:
  enum class section { PASS, FAIL, EMPTY };
  // The maintenance rows (type, text) from in_index on.
  section maintenance_retrieve(const std::vector<std::string>& in_items, int& in_index);

  struct pending {
    logic::enums::callback_with_obj callback;
    obj_list params;
  };
  std::vector<pending> pending_;
  bool is_exception_check_send_ = false;
};

}  // namespace ns_network
