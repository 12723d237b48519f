/*
 * Ties the badge stores of both sides to one save kind, the player's passed before the opponent's,
 * and registers a reset step that calls init on each.
 */
#include "src/features/badge_equip/badge_equip_registration.h"

#include "src/features/badge_equip/badge_equip_info_mgr.h"
#include "src/services/registrar.h"

void badge_equip_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.save_kind(ns_save_data::save_data_enum::type::BADGE_EQUIP,
                         &ns_badge_equip::badge_equip_info_mgr_my::instance(),
                         &ns_badge_equip::badge_equip_info_mgr_enemy::instance());
  io_registrar.reset([] {
    ns_badge_equip::badge_equip_info_mgr_my::instance().init();
    ns_badge_equip::badge_equip_info_mgr_enemy::instance().init();
  });
}
