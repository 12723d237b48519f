/*
 * Forwards a state's loading percentage, as given, to the game's event manager.
 */
#include "src/features/login/login_state.h"

#include "src/services/game/game_event_mgr.h"

namespace ns_scene_login {

void login_state::progress(int in_percent) { game_event_mgr::instance().dispatch_loading_progress(in_percent); }

}  // namespace ns_scene_login
