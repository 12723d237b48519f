/*
 * Hooks the skill sets and the deploy choice into the registrar: both teams' stores under one save
 * kind, the back key that cancels a deploy, and the reset.
 */
#include "src/features/skill_equip/skill_equip_registration.h"

#include "src/features/skill_equip/skill_equip_info_mgr.h"
#include "src/features/skill_equip/skill_equip_mgr.h"
#include "src/services/registrar.h"

void skill_equip_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.save_kind(ns_save_data::save_data_enum::type::SKILL_EQUIP,
                         &ns_skill_equip::skill_equip_info_mgr_my::instance(),
                         &ns_skill_equip::skill_equip_info_mgr_enemy::instance());
  io_registrar.back_key(ns_input_checker::esc_input_enum::type::SKILL_DEPLOY,
                        [] { return ns_skill_equip::skill_equip_mgr::instance().reset_deploy(); });
  io_registrar.reset([] {
    // The stores get init, not their own reset, because reset would also request a save.
    ns_skill_equip::skill_equip_info_mgr_my::instance().init();
    ns_skill_equip::skill_equip_info_mgr_enemy::instance().init();
    ns_skill_equip::skill_equip_mgr::instance().reset_deploy();
  });
}
