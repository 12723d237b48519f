/*
 * Clears what an earlier login left in the session's basic info and the purchase data, then starts
 * four requests in a row without waiting between them.
 */
#include "src/features/login/state_basic_info_get.h"

#include "src/features/shop/iap/iap_info_mgr.h"
#include "src/features/shop/shop_connect_mgr.h"
#include "src/services/net/game_connect_mgr.h"
#include "src/features/login/scene_login.h"
#include "src/services/net/session.h"
#include "src/model/player/reward_connect_mgr.h"

namespace ns_scene_login {

void state_basic_info_get::enter(scene_login* in_owner) {
  if (!in_owner) return;
  progress(85);
  // Both resets stay ahead of the first request, so they cannot wipe an answer to it.
  ns_network::session::instance().reset_basic_info();
  ns_shop::iap::iap_info_mgr::instance().reset();
  game_connect_mgr& connect = game_connect_mgr::instance();
  connect.time_get(nullptr, nullptr);
  ns_shop::shop_connect_mgr::instance().purchase_info_get();
  connect.reward_ios_version_get();
  ns_reward::reward_connect_mgr::instance().reward_sub_reserve_get();
}

}  // namespace ns_scene_login
