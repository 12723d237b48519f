#include "src/features/trophy/trophy_registration.h"

#include "src/features/trophy/trophy_info_mgr.h"
#include "src/main/registrar.h"

void trophy_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.reset([] {
    ns_trophy::trophy_info_mgr_my::instance().init();
    ns_trophy::trophy_info_mgr_enemy::instance().init();
  });
}
