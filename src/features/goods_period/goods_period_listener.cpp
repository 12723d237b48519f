/*
 * Connects the game scene's refresh event to the period request.
 */
#include "src/features/goods_period/goods_period_listener.h"

#include "src/features/goods_period/goods_period_connect_mgr.h"
#include "src/services/game/game_event_mgr.h"

namespace ns_goods_period {

void goods_period_listener::hook(bool in_add) {
  // One call serves both directions, so subscribing and unsubscribing name the same event and
  // handler.
  ns_custom::subscribe(in_add, game_event_mgr::instance().event_game_scene_refresh, this,
                       &goods_period_listener::onGameSceneRefresh);
}

void goods_period_listener::onGameSceneRefresh(bool in_is_init) {
  // Other scene refreshes send nothing.
  if (in_is_init) goods_period_connect_mgr::instance().refresh();
}

}  // namespace ns_goods_period
