#include "src/features/mission/mission_registration.h"

#include "src/features/mission/daily/local_data.h"
#include "src/features/mission/daily/mission_daily_info_mgr.h"
#include "src/features/mission/daily/mission_daily_reset_time_mgr.h"
#include "src/features/mission/mission/mission_info_mgr.h"
#include "src/features/mission/mission_listener.h"
#include "src/services/registrar.h"

void mission_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.listener(ns_mission::mission_listener::instance());
  io_registrar.table(ns_mission::daily::local_data::instance());
  io_registrar.reset([] {
    ns_mission::daily::mission_daily_info_mgr::instance().init();
    ns_mission::mission::mission_info_mgr::instance().init();
    ns_mission::daily::mission_daily_reset_time_mgr::instance().stop_timer();
  });
}
