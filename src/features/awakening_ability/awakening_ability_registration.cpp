#include "src/features/awakening_ability/awakening_ability_registration.h"

#include "src/features/awakening_ability/awakening_ability_info_mgr.h"
#include "src/main/registrar.h"

void awakening_ability_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.reset([] {
    ns_awakening_ability::awakening_ability_info_mgr_my::instance().init();
    ns_awakening_ability::awakening_ability_info_mgr_enemy::instance().init();
  });
}
