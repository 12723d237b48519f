// ns_network::util_user_account: the nickname and connect-code requests.
// least form: they come with the nickname and connect-code popups and are refused (false,
// nothing sent) until then.
#pragma once

#include <string>

namespace ns_network {

class util_user_account {
 public:
  static constexpr const char* TAG = "ns_network.util_user_account";

  bool nickname_exist(const std::string&) { return false; }
  bool nickname_set(const std::string&) { return false; }
  bool nickname_change(const std::string&) { return false; }
  bool nickname_get(const std::string&) { return false; }
  bool connect_code_make() { return false; }
  bool connect_code_input(const std::string&) { return false; }
};

}  // namespace ns_network
