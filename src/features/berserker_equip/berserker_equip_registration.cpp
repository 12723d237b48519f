/*
 * Hands both stores to the registrar under one save kind and adds a reset step for them and the
 * manager.
 */
#include "src/features/berserker_equip/berserker_equip_registration.h"

#include "src/features/berserker_equip/berserker_equip_info_mgr.h"
#include "src/features/berserker_equip/berserker_equip_mgr.h"
#include "src/services/registrar.h"

void berserker_equip_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.save_kind(ns_save_data::save_data_enum::type::BERSERKER_EQUIP,
                         &ns_berserker_equip::berserker_equip_info_mgr_my::instance(),
                         &ns_berserker_equip::berserker_equip_info_mgr_enemy::instance());
  // Calls init and not the stores' reset, which would also request a save; the manager's init
  // replaces its utility object.
  io_registrar.reset([] {
    ns_berserker_equip::berserker_equip_info_mgr_my::instance().init();
    ns_berserker_equip::berserker_equip_info_mgr_enemy::instance().init();
    ns_berserker_equip::berserker_equip_mgr::instance().init();
  });
}
