#include "src/features/skill_hero/skill_hero_registration.h"

#include "src/features/skill_hero/skill_hero_info_mgr.h"
#include "src/main/registrar.h"

void skill_hero_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.reset([] {
    ns_skill_hero::skill_hero_info_mgr_my::instance().init();
    ns_skill_hero::skill_hero_info_mgr_enemy::instance().init();
  });
}
