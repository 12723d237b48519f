/*
 * Asks the session for the maintenance state on entry, then waits for the scene to move the
 * machine on.
 */
#include "src/features/login/state_maintenance_check.h"

#include "src/features/login/scene_login.h"
#include "src/services/net/session.h"

namespace ns_scene_login {

void state_maintenance_check::enter(scene_login* in_owner) {
  if (!in_owner) return;
  progress(40);
  ns_network::session::instance().maintenance_get();
}

}  // namespace ns_scene_login
