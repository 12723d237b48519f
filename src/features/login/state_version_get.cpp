/*
 * Supplies the request that state_timed_request sends on entry and the hold test that its execute
 * makes before counting time.
 */
#include "src/features/login/state_version_get.h"

#include "src/services/game/game_info_mgr.h"
#include "src/services/net/session.h"

namespace ns_scene_login {

void state_version_get::request() { ns_network::session::instance().version_get(); }

bool state_version_get::is_held() const { return game_info_mgr::instance().is_error(); }

}  // namespace ns_scene_login
