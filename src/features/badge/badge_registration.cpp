#include "src/features/badge/badge_registration.h"

#include "src/features/badge/badge_info_mgr_enemy.h"
#include "src/features/badge/badge_info_mgr_my.h"
#include "src/main/registrar.h"

void badge_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.reset([] {
    ns_badge::badge_info_mgr_my::instance().init();
    ns_badge::badge_info_mgr_enemy::instance().init();
  });
}
