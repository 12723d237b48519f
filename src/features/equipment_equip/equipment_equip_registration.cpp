#include "src/features/equipment_equip/equipment_equip_registration.h"

#include "src/features/equipment_equip/equipment_equip_info_mgr.h"
#include "src/main/registrar.h"

void equipment_equip_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.reset([] {
    ns_equipment_equip::equipment_equip_info_mgr_my::instance().init();
    ns_equipment_equip::equipment_equip_info_mgr_enemy::instance().init();
  });
}
