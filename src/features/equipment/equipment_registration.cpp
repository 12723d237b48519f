#include "src/features/equipment/equipment_registration.h"

#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment/local_armor_data.h"
#include "src/features/equipment/local_data.h"
#include "src/main/registrar.h"

void equipment_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.table(ns_equipment::local_armor_data::instance());
  io_registrar.reset([] {
    // The equipment table is not loaded with the others yet; whatever a run laid into it goes.
    ns_equipment::local_data::instance().dispose();
    ns_equipment::equipment_info_mgr_my::instance().init();
    ns_equipment::equipment_info_mgr_enemy::instance().init();
  });
}
