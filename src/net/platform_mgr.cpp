/*
 * Holds the single platform manager, built on the first call to instance().
 */
#include "src/net/platform_mgr.h"

namespace ns_platform {

platform_mgr& platform_mgr::instance() {
  static platform_mgr mgr;
  return mgr;
}

}  // namespace ns_platform
