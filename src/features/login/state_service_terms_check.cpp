/*
 * Moves the progress to 65 and asks the session for the service-terms version; the answer is not
 * handled here.
 */
#include "src/features/login/state_service_terms_check.h"

#include "src/features/login/scene_login.h"
#include "src/services/net/session.h"

namespace ns_scene_login {

void state_service_terms_check::enter(scene_login* in_owner) {
  if (!in_owner) return;
  progress(65);
  ns_network::session::instance().service_terms_version_get();
}

}  // namespace ns_scene_login
