/*
 * Copies the new platform id into place before dispatching, so listeners already read the updated
 * id.
 */
#include "src/net/util_platform.h"

#include "src/core/game/game_info_mgr.h"
#include "src/net/session.h"

namespace ns_network {

bool util_platform::platform_login_succ() {
  game_info_mgr& info = game_info_mgr::instance();
  info.set_platform_id(info.platform_id_new());
  return session::instance().dispatch_platform_login_succ();
}

}  // namespace ns_network
