#include "src/features/chat/chat_listener.h"

#include "src/features/chat/chat_info_mgr.h"
#include "src/features/chat/chat_ranking_info_mgr.h"
#include "src/services/game/game_event_mgr.h"

namespace ns_chat {

void chat_listener::hook(bool in_add) {
  ns_custom::subscribe(in_add, game_event_mgr::instance().event_relogin_reset, this, &chat_listener::onReloginReset);
}

void chat_listener::onReloginReset() {
  chat_info_mgr::instance().reset();
  chat_ranking_info_mgr::instance().reset();
}

}  // namespace ns_chat
