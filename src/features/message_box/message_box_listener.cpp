#include "src/features/message_box/message_box_listener.h"

#include "src/features/message_box/message_box_text_info_mgr.h"
#include "src/services/game/game_event_mgr.h"

namespace ns_message_box {

void message_box_listener::hook(bool in_add) {
  ns_custom::subscribe(in_add, game_event_mgr::instance().event_str_reset, this, &message_box_listener::onStrReset);
}

void message_box_listener::onStrReset() { message_box_text_info_mgr::instance().reset(); }

}  // namespace ns_message_box
