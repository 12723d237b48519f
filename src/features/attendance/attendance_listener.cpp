#include "src/features/attendance/attendance_listener.h"

#include "src/features/attendance/attendance_connect_mgr.h"
#include "src/services/game/game_event_mgr.h"

namespace ns_attendance {

void attendance_listener::hook(bool in_add) {
  ns_custom::subscribe(in_add, game_event_mgr::instance().event_game_scene_refresh, this,
                       &attendance_listener::onGameSceneRefresh);
}

void attendance_listener::onGameSceneRefresh(bool in_is_init) {
  if (in_is_init) attendance_connect_mgr::instance().refresh(true);
}

}  // namespace ns_attendance
