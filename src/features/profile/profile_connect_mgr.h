// ns_profile::profile_connect_mgr: the profiles' server link. A card shows only what the screen
// that opened it holds, so it sends nothing. Lazy singleton.
#pragma once

namespace ns_profile {

class profile_connect_mgr {
 public:
  static constexpr const char* TAG = "ns_profile.profile_connect_mgr";
  static profile_connect_mgr& instance();
  void init() {}

 private:
  profile_connect_mgr() = default;
};

}  // namespace ns_profile
