/*
 * Registers both equip stores under one save kind, the player's first and the opponent's second,
 * with a reset that calls init on each, without the save request their own reset would add.
 */
#include "src/features/equipment_equip/equipment_equip_registration.h"

#include "src/features/equipment_equip/equipment_equip_info_mgr.h"
#include "src/services/registrar.h"

void equipment_equip_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.save_kind(ns_save_data::save_data_enum::type::EQUIPMENT_EQUIP,
                         &ns_equipment_equip::equipment_equip_info_mgr_my::instance(),
                         &ns_equipment_equip::equipment_equip_info_mgr_enemy::instance());
  io_registrar.reset([] {
    ns_equipment_equip::equipment_equip_info_mgr_my::instance().init();
    ns_equipment_equip::equipment_equip_info_mgr_enemy::instance().init();
  });
}
