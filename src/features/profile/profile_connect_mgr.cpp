/*
 * Hands out the single link object, built on the first call to instance.
 */
#include "src/features/profile/profile_connect_mgr.h"

namespace ns_profile {

profile_connect_mgr& profile_connect_mgr::instance() {
  static profile_connect_mgr mgr;
  return mgr;
}

}  // namespace ns_profile
