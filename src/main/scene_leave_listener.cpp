/*
 * Turns the hub's scene-leave event into a fixed run of stop calls on the feature singletons; the
 * listener itself holds no state.
 */
#include "src/main/scene_leave_listener.h"

#include "src/features/ad/ad_reset_time_mgr.h"
#include "src/features/attendance/attendance_reset_time_mgr.h"
#include "src/features/chat/chat_mgr.h"
#include "src/features/goods_period/goods_period_reset_time_mgr.h"
#include "src/features/mission/daily/mission_daily_reset_time_mgr.h"
#include "src/features/pvp/pvp_basic_season_end_cooltime_info_mgr.h"
#include "src/features/shop/shop_reset_time_mgr.h"
#include "src/services/game/game_event_mgr.h"

namespace tenthwave {

// One call serves both directions: in_add decides whether the subscription is made or removed, so
// the event and the method are always the same pair.
void scene_leave_listener::hook(bool in_add) {
  ns_custom::subscribe(in_add, game_event_mgr::instance().event_scene_leave, this, &scene_leave_listener::onSceneLeave);
}

void scene_leave_listener::onSceneLeave() {
  ns_shop::shop_reset_time_mgr::instance().stop_timer();
  ns_goods_period::goods_period_reset_time_mgr::instance().stop_timer();
  ns_pvp_basic::pvp_basic_season_end_cooltime_info_mgr::instance().stop_timer();
  ns_ad::ad_reset_time_mgr::instance().stop_timer();
  ns_attendance::attendance_reset_time_mgr::instance().stop_timer();
  ns_mission::daily::mission_daily_reset_time_mgr::instance().stop_timer();
  ns_chat::chat_mgr::instance().stop_auto_refresh_timer(true);
}

}  // namespace tenthwave
