// ns_network::util_platform: the platform-id requests of the sign-in and finishing the sign-in.
// least form: "uid_get_req", "platform_add_req" and "platform_update_req" come with platform
// sign-in and are refused (false, nothing sent) until then; finishing the sign-in works.
#pragma once

#include <string>

namespace ns_network {

class util_platform {
 public:
  static constexpr const char* TAG = "ns_network.util_platform";

  bool uid_get(const std::string&) { return false; }
  bool platform_add(int, const std::string&) { return false; }
  bool platform_update(const std::string&) { return false; }
  // The signed-in platform id becomes the account's, then event_platform_login_succ; false when
  // nobody listens.
  bool platform_login_succ();
};

}  // namespace ns_network
