#include "src/features/equipment/equipment_registration.h"

#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment/equipment_reward_taker.h"
#include "src/features/equipment/local_ability_equip_data.h"
#include "src/features/equipment/local_ability_have_data.h"
#include "src/features/equipment/local_ability_make_data.h"
#include "src/features/equipment/local_armor_data.h"
#include "src/features/equipment/local_data.h"
#include "src/features/equipment/ui/equipment_templates.h"
#include "src/services/registrar.h"
#include "src/model/player/reward_mgr.h"

void equipment_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.table(ns_equipment::local_ability_make_data::instance());
  io_registrar.table(ns_equipment::local_data::instance());
  io_registrar.table(ns_equipment::local_ability_equip_data::instance());
  io_registrar.table(ns_equipment::local_ability_have_data::instance());
  io_registrar.table(ns_equipment::local_armor_data::instance());
  io_registrar.save_kind(ns_save_data::save_data_enum::type::EQUIPMENT, &ns_equipment::equipment_info_mgr_my::instance(),
                         &ns_equipment::equipment_info_mgr_enemy::instance());
  io_registrar.templates(&equipment_templates::register_all);
  using index = ns_popup::popup_enum::index;
  using layer = ns_popup::popup_enum::layer;
  io_registrar.popup(
      {.index = index::EQUIPMENT_MANAGE, .path = "equipment", .file = "equipment_manage", .layer = layer::POPUP_FULL},
      &equipment_templates::build_manage);
  io_registrar.popup({.index = index::EQUIPMENT_ARMOR_TAKE,
                      .path = "equipment",
                      .file = "equipment_armor_take",
                      .layer = layer::POPUP},
                     &equipment_templates::build_armor_take);
  io_registrar.popup({.index = index::EQUIPMENT_ARMOR_OVERVIEW,
                      .path = "equipment",
                      .file = "equipment_armor_overview",
                      .layer = layer::POPUP},
                     &equipment_templates::build_armor_overview);
  io_registrar.popup({.index = index::EQUIPMENT_ARMOR_OVERVIEW_HAVE,
                      .path = "equipment",
                      .file = "equipment_armor_overview_have",
                      .layer = layer::POPUP},
                     &equipment_templates::build_armor_overview_have);
  io_registrar.popup({.index = index::EQUIPMENT_PROPERTY_CHANGE,
                      .path = "equipment",
                      .file = "equipment_property_change",
                      .layer = layer::POPUP,
                      .goods = true},
                     &equipment_templates::build_property_change);
  io_registrar.reset([] {
    ns_equipment::equipment_info_mgr_my::instance().init();
    ns_equipment::equipment_info_mgr_enemy::instance().init();
    // The reward manager's reset (an earlier folder's) makes its grant dispatch anew: the root's
    // connection of equipment rewards is part of a new process's state.
    install_reward_taker();
  });
}

void equipment_registration::install_reward_taker() {
  if (ns_reward::util_take* take = ns_reward::reward_mgr::instance().take_util()) {
    take->set_taker(ns_reward::reward_enum::type::EQUIPMENT, &ns_equipment::equipment_reward_taker::instance());
  }
}

bool equipment_registration::is_reward_taker_installed() {
  const ns_reward::util_take* take = ns_reward::reward_mgr::instance().take_util();
  return take && take->get_taker(ns_reward::reward_enum::type::EQUIPMENT) ==
                     &ns_equipment::equipment_reward_taker::instance();
}
