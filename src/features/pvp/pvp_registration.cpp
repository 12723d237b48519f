#include "src/features/pvp/pvp_registration.h"

#include "src/features/pvp/pvp_basic_season_end_cooltime_info_mgr.h"
#include "src/services/registrar.h"

void pvp_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.reset([] {
    ns_pvp_basic::pvp_basic_season_end_cooltime_info_mgr::instance().stop_timer();
  });
}
