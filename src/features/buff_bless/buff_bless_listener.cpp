/*
 * Turns two game events into queries for the gold blessing's time. Neither adds hours or forces
 * the request, so the request's own gates decide whether it goes out.
 */
#include "src/features/buff_bless/buff_bless_listener.h"

#include "src/features/buff_bless/buff_bless_connect_mgr.h"
#include "src/features/buff_bless/buff_bless_enum.h"
#include "src/services/game/game_event_mgr.h"

namespace ns_buff_bless {

void buff_bless_listener::hook(bool in_add) {
  game_event_mgr& hub = game_event_mgr::instance();
  ns_custom::subscribe(in_add, hub.event_stage_first_clear, this, &buff_bless_listener::onStageFirstClear);
  ns_custom::subscribe(in_add, hub.event_game_scene_refresh, this, &buff_bless_listener::onGameSceneRefresh);
}

void buff_bless_listener::onStageFirstClear(int in_lv, int in_chapter, int in_stage) {
  if (in_lv != 1 || in_chapter != 1 || in_stage != buff_bless_enum::BUFF_GOLDY_ENABLE_STAGE) return;
  // The -1 makes this a query; only the notice wish sets it apart from the scene refresh below.
  buff_bless_connect_mgr::instance().buff_goldy_refresh(false, -1, true);
}

void buff_bless_listener::onGameSceneRefresh(bool) {
  buff_bless_connect_mgr::instance().buff_goldy_refresh(false, -1, false);
}

}  // namespace ns_buff_bless
