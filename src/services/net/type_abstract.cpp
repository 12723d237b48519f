/*
 * The default sign-out is game_mgr's relogin; type_play_store clears its signed-in id first.
 */
#include "src/services/net/type_abstract.h"

#include "src/services/game/game_mgr.h"

namespace ns_platform {

bool type_abstract::logout() { return game_mgr::instance().relogin(true); }

}  // namespace ns_platform
