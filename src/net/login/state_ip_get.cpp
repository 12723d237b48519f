#include "src/net/login/state_ip_get.h"

#include "src/core/game/game_mgr.h"
#include "src/net/login/scene_login.h"
#include "src/net/session.h"

namespace ns_scene_login {

void state_ip_get::enter(scene_login* in_owner) {
  if (!in_owner) return;
  did_error_ = false;
  time_ = 0.0f;
  progress(35);
  ns_network::session::instance().ip_get();
}

void state_ip_get::execute(scene_login* in_owner, float) {
  if (!in_owner || did_error_) return;
  time_ += game_mgr::instance().time_elapsed_network();
  // Frame seconds add up to a hair under the limit in float.
  if (time_ + 1e-4f < MAX_TIME) return;
  did_error_ = true;
  ns_network::session::instance().disconnect("offline. ip_get");
}

}  // namespace ns_scene_login
