#include "src/features/login/state_platform_login.h"

#include "src/services/game/game_event_mgr.h"
#include "src/features/login/scene_login.h"
#include "src/services/net/platform_mgr.h"

namespace ns_scene_login {

void state_platform_login::enter(scene_login* in_owner) {
  if (!in_owner) return;
  did_next_scene_ = false;
  time_ = 0.0f;
  progress(60);
  ns_platform::platform_mgr::instance().check_init();
  game_event_mgr::instance().dispatch_platform_login();
}

void state_platform_login::execute(scene_login* in_owner, float in_time_elapsed) {
  if (!in_owner || did_next_scene_) return;
  time_ += in_time_elapsed;
  if (time_ + 1e-4f < MAX_TIME) return;
  did_next_scene_ = true;
  // Every player is helped on: the guest path of a signed-in player goes on with the platform id
  // stored for the account, so a sign-in that never answers cannot hold the login for good.
  ns_platform::platform_mgr::instance().guest_login();
}

void state_platform_login::exit(scene_login* in_owner) {
  if (in_owner) did_next_scene_ = true;
}

}  // namespace ns_scene_login
