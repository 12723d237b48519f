#include "src/features/login/state_timed_request.h"

#include "src/services/game/game_mgr.h"
#include "src/features/login/scene_login.h"
#include "src/services/net/session.h"

namespace ns_scene_login {

void state_timed_request::enter(scene_login* in_owner) {
  if (!in_owner) return;
  did_error_ = false;
  time_ = 0.0f;
  progress(progress_);
  request();
}

void state_timed_request::execute(scene_login* in_owner, float) {
  if (!in_owner || did_error_ || is_held()) return;
  time_ += game_mgr::instance().time_elapsed_network();
  // Frame seconds add up to a hair under the limit in float.
  if (time_ + 1e-4f < max_time_) return;
  did_error_ = true;
  ns_network::session::instance().disconnect(reason_);
}

}  // namespace ns_scene_login
