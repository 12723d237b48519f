/*
 * Passes the visibility of the stage pass notice from game_event_mgr on to newbie_buff_mgr, which
 * raises its own event with the same value.
 */
#include "src/features/newbie_buff/newbie_buff_listener.h"

#include "src/features/newbie_buff/newbie_buff_mgr.h"
#include "src/services/game/game_event_mgr.h"

namespace ns_newbie_buff {

void newbie_buff_listener::hook(bool in_add) {
  ns_custom::subscribe(in_add, game_event_mgr::instance().event_stage_pass_notice_visible, this,
                       &newbie_buff_listener::onStagePassNoticeVisible);
}

void newbie_buff_listener::onStagePassNoticeVisible(bool in_is_visible) {
  newbie_buff_mgr::instance().dispatch_notice_visible(in_is_visible);
}

}  // namespace ns_newbie_buff
