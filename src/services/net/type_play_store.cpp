#include "src/services/net/type_play_store.h"

#include "src/services/game/game_info_mgr.h"
#include "src/services/net/platform_mgr.h"

namespace ns_platform {

bool type_play_store::login() {
  if (!did_init()) init();
  const std::string& stored = game_info_mgr::instance().platform_id();
  if (!stored.empty()) signed_in_id_ = stored;
  platform_mgr& mgr = platform_mgr::instance();
  // No SDK to authenticate with: the session of this run, else the failed sign-in's path.
  if (!signed_in_id_.empty()) return mgr.login_complete(signed_in_id_);
  return mgr.guest_login();
}

bool type_play_store::logout() {
  signed_in_id_.clear();
  return type_abstract::logout();
}

}  // namespace ns_platform
