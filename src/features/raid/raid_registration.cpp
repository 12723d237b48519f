#include "src/features/raid/raid_registration.h"

#include "src/features/raid/nightcat/raid_nightcat_mgr.h"
#include "src/services/registrar.h"

void raid_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.reset([] {
    ns_raid_nightcat::raid_nightcat_mgr::instance().init();
  });
}
