#include "src/features/pick/pick_registration.h"

#include "src/features/pick/pick_info_mgr.h"
#include "src/main/registrar.h"

void pick_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.reset([] {
    ns_pick::pick_info_mgr::instance().init();
  });
}
