/*
 * Requests the client version on entry, then adds up network time in execute() and disconnects
 * once when MAX_TIME is reached.
 */
#include "src/net/login/state_version_get.h"

#include "src/core/game/game_info_mgr.h"
#include "src/core/game/game_mgr.h"
#include "src/net/login/scene_login.h"
#include "src/net/session.h"

namespace ns_scene_login {

void state_version_get::enter(scene_login* in_owner) {
  if (!in_owner) return;
  did_error_ = false;
  time_ = 0.0f;
  progress(38);
  ns_network::session::instance().version_get();
}

void state_version_get::execute(scene_login* in_owner, float) {
  // An update popup or another failure has taken over.
  if (!in_owner || did_error_ || game_info_mgr::instance().is_error()) return;
  time_ += game_mgr::instance().time_elapsed_network();
  // The margin absorbs float rounding: 9.99995 + 0.0001 passes the 10 s limit without another
  // frame.
  if (time_ + 1e-4f < MAX_TIME) return;
  did_error_ = true;
  ns_network::session::instance().disconnect("offline. version_get");
}

}  // namespace ns_scene_login
