// ns_network::util_register: "register_req", which registers an account just created; its
// answer sets the database index, the token and the login count, links the account to the
// signed-in platform id when there is one, and raises the session's event_login_succ. An
// answer too short to read is a server error. Owned by the session.
#pragma once

#include <string>
#include <vector>

namespace ns_network {

class util_register {
 public:
  static constexpr const char* TAG = "ns_network.util_register";

  bool register_account();
  void onRegisterAns(const std::vector<std::string>* in_items);
};

}  // namespace ns_network
