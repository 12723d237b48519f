/*
 * Moves the loading progress to 75, then has the session register the account, on each entry with
 * an owner.
 */
#include "src/features/login/state_register.h"

#include "src/features/login/scene_login.h"
#include "src/services/net/session.h"

namespace ns_scene_login {

void state_register::enter(scene_login* in_owner) {
  if (!in_owner) return;
  progress(75);
  ns_network::session::instance().register_account();
}

}  // namespace ns_scene_login
