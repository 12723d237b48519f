/*
 * Logs out by asking the game manager for a relogin.
 */
#include "src/net/type_abstract.h"

#include "src/core/game/game_mgr.h"

namespace ns_platform {

bool type_abstract::logout() { return game_mgr::instance().relogin(true); }

}  // namespace ns_platform
