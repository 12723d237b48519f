// ns_platform::platform_mgr: the sign-in platform the player uses (store account, games service).
// The platform kinds are made by sign-in; until then no kind exists and the platform names are
// empty. Plain process-wide manager, main thread only.
// least form: no sign-in, so no platform kind (it comes with the connection layer).
#pragma once

#include <string>

namespace ns_platform {

class platform_mgr {
 public:
  static constexpr const char* TAG = "ns_platform.platform_mgr";

  static platform_mgr& instance();

  // The display name of the current platform kind; "" while there is none.
  std::string str_current_platform_name() const { return std::string(); }
  // Every build of this game is a phone build.
  bool is_mobile() const { return true; }

 private:
  platform_mgr() = default;
};

}  // namespace ns_platform
