/*
 * Starts the session's login on entry; the scene, not this state, hears the outcome and moves on.
 */
#include "src/features/login/state_login.h"

#include "src/features/login/scene_login.h"
#include "src/services/net/session.h"

namespace ns_scene_login {

void state_login::enter(scene_login* in_owner) {
  if (!in_owner) return;
  progress(70);
  ns_network::session::instance().login();
}

}  // namespace ns_scene_login
