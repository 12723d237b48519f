// ns_network::util_platform: which account a signed-in platform id belongs to ("uid_get_req"),
// linking the account to a platform id ("platform_add_req") and finishing the sign-in. Owned by
// the session.
// least form: "platform_update_req" (moving an account to a new platform id) comes with the
// account screen and is refused (false, nothing sent) until then.
#pragma once

#include <string>
#include <vector>

namespace ns_network {

class util_platform {
 public:
  static constexpr const char* TAG = "ns_network.util_platform";

  // False, nothing sent, for an empty platform id.
  bool uid_get(const std::string& in_platform_id);
  // False for an empty platform id, a negative type or no uid; ONE_STORE travels as PLAY_STORE.
  bool platform_add(int in_platform_type, const std::string& in_platform_id);
  bool platform_update(const std::string&) { return false; }
  // The signed-in platform id becomes the account's, then event_platform_login_succ; false when
  // nobody listens.
  bool platform_login_succ();

  void onUidGetAns(const std::vector<std::string>* in_items);
  void onPlatformAddAns(const std::vector<std::string>* in_items);
};

}  // namespace ns_network
