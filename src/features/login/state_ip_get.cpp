/*
 * Supplies the timed base with its request: the session's address list.
 */
#include "src/features/login/state_ip_get.h"

#include "src/services/net/session.h"

namespace ns_scene_login {

void state_ip_get::request() { ns_network::session::instance().ip_get(); }

}  // namespace ns_scene_login
