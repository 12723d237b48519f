/*
 * Ties the trophy refund to the scene refresh event: hook adds or removes the subscription, and a
 * refresh that is not flagged as initial does nothing here.
 */
#include "src/features/trophy/trophy_listener.h"

#include "src/features/trophy/trophy_mgr.h"
#include "src/services/game/game_event_mgr.h"

namespace ns_trophy {

void trophy_listener::hook(bool in_add) {
  ns_custom::subscribe(in_add, game_event_mgr::instance().event_game_scene_refresh, this,
                       &trophy_listener::onGameSceneRefresh);
}

void trophy_listener::onGameSceneRefresh(bool in_is_init) {
  if (in_is_init) trophy_mgr::instance().check_refund_max_lv();
}

}  // namespace ns_trophy
