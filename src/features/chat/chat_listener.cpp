/*
 * Connects three hub events to the chat stores and the ticker. hook names each event once and
 * serves both subscribing and unsubscribing, chosen by in_add, so the two cannot drift apart.
 */
#include "src/features/chat/chat_listener.h"

#include "src/features/chat/chat_info_mgr.h"
#include "src/features/chat/chat_mgr.h"
#include "src/features/chat/chat_ranking_info_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/game_event_mgr.h"

namespace ns_chat {

void chat_listener::hook(bool in_add) {
  game_event_mgr& hub = game_event_mgr::instance();
  ns_custom::subscribe(in_add, hub.event_relogin_reset, this, &chat_listener::onReloginReset);
  ns_custom::subscribe(in_add, hub.event_game_scene_refresh, this, &chat_listener::onGameSceneRefresh);
  ns_custom::subscribe(in_add, hub.event_scene_start, this, &chat_listener::onSceneStart);
}

// Messages and rank tags are dropped together; the block list is not touched here.
void chat_listener::onReloginReset() {
  chat_info_mgr::instance().reset();
  chat_ranking_info_mgr::instance().reset();
}

void chat_listener::onGameSceneRefresh(bool) { chat_mgr::instance().start_auto_refresh_timer(true, false); }

void chat_listener::onSceneStart() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // The start of any other scene leaves the ticker's timer as it is.
  if (scenes && (scenes->is_current_scene_dungeon() || scenes->is_current_scene_raid()))
    chat_mgr::instance().start_auto_refresh_timer(true, false);
}

}  // namespace ns_chat
