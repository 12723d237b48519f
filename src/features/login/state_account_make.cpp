/*
 * Asks the session to register an account as soon as the state is entered; the answer reaches the
 * scene as an event.
 */
#include "src/features/login/state_account_make.h"

#include "src/services/game/game_info_mgr.h"
#include "src/features/login/scene_login.h"
#include "src/services/net/session.h"

namespace ns_scene_login {

void state_account_make::enter(scene_login* in_owner) {
  if (!in_owner) return;
  progress(73);
  // While it stays empty, onServerSaveDataLoadSucc() later chooses NICKNAME_MAKE.
  game_info_mgr::instance().set_nickname("");
  ns_network::session::instance().account_register();
}

}  // namespace ns_scene_login
