#include "src/net/login/state_basic_info_get.h"

#include "src/net/game_connect_mgr.h"
#include "src/net/login/scene_login.h"
#include "src/net/session.h"

namespace ns_scene_login {

void state_basic_info_get::enter(scene_login* in_owner) {
  if (!in_owner) return;
  progress(85);
  ns_network::session::instance().reset_basic_info();
  // least form: the server clock alone; the product purchase counts and the reserved rewards
  // come with the shop's and the rewards' connect managers.
  game_connect_mgr& connect = game_connect_mgr::instance();
  connect.time_get(nullptr, nullptr);
  connect.reward_ios_version_get();
}

}  // namespace ns_scene_login
