/*
 * Ties two hub events to the mailbox: a string reset empties the text cache, and an initial scene
 * refresh requests the waiting count.
 */
#include "src/features/message_box/message_box_listener.h"

#include "src/features/message_box/message_box_connect_mgr.h"
#include "src/features/message_box/message_box_text_info_mgr.h"
#include "src/services/game/game_event_mgr.h"

namespace ns_message_box {

void message_box_listener::hook(bool in_add) {
  game_event_mgr& hub = game_event_mgr::instance();
  ns_custom::subscribe(in_add, hub.event_str_reset, this, &message_box_listener::onStrReset);
  ns_custom::subscribe(in_add, hub.event_game_scene_refresh, this, &message_box_listener::onGameSceneRefresh);
}

// Emptying comes first because the cache refuses a type it already holds, which would keep the old
// language's text.
void message_box_listener::onStrReset() { message_box_text_info_mgr::instance().reset(); }

void message_box_listener::onGameSceneRefresh(bool in_is_init) {
  if (in_is_init) message_box_connect_mgr::instance().count_get();
}

}  // namespace ns_message_box
