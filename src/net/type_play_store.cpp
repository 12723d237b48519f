#include "src/net/type_play_store.h"

#include "src/net/platform_mgr.h"

namespace ns_platform {

bool type_play_store::login() {
  if (!did_init()) init();
  // No SDK to authenticate with: the failed sign-in's path.
  return platform_mgr::instance().guest_login();
}

}  // namespace ns_platform
