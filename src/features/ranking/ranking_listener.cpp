/*
 * Turns three game events into stage ranking requests: a newly cleared furthest stage sends the
 * record, while a stage choice or a scene refresh asks for the player's rank.
 */
#include "src/features/ranking/ranking_listener.h"

#include "src/features/ranking/ranking_connect_mgr.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/services/game/game_event_mgr.h"

namespace ns_ranking {

// Subscribes or unsubscribes by the flag, so both directions cover the same three events.
void ranking_listener::hook(bool in_add) {
  game_event_mgr& hub = game_event_mgr::instance();
  ns_custom::subscribe(in_add, hub.event_furthest_stage_clear, this, &ranking_listener::onFurthestStageClear);
  ns_custom::subscribe(in_add, hub.event_stage_select, this, &ranking_listener::onStageSelect);
  ns_custom::subscribe(in_add, hub.event_game_scene_refresh, this, &ranking_listener::onGameSceneRefresh);
}

void ranking_listener::onFurthestStageClear(int in_lv, int in_chapter, int in_stage) {
  ranking_connect_mgr::instance().ranking_stage_set(in_lv, in_chapter, in_stage);
}

void ranking_listener::onStageSelect(int in_lv, int, int) {
  ranking_connect_mgr::instance().ranking_stage_user_get_redis(in_lv);
}

// This event carries no level, so the current one is read from stage_info_mgr.
void ranking_listener::onGameSceneRefresh(bool) {
  ranking_connect_mgr::instance().ranking_stage_user_get_redis(ns_stage::stage_info_mgr::instance().current_lv());
}

}  // namespace ns_ranking
