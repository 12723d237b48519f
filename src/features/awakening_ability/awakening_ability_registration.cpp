/*
 * Hands everything the awakening ability feature offers to the registrar in one call. The save
 * kinds and the brief part are function statics, built on the first call, so the pointers and
 * references passed on stay valid after add returns. The tables, stores and manager are reached
 * through their process-wide instances.
 */
#include "src/features/awakening_ability/awakening_ability_registration.h"

#include "src/features/awakening_ability/awakening_ability_info_mgr.h"
#include "src/features/awakening_ability/awakening_ability_mgr.h"
#include "src/features/awakening_ability/local_data.h"
#include "src/features/awakening_ability/ui/awakening_ability_templates.h"
#include "src/services/registrar.h"
#include "src/services/save/record_part_shapes.h"
#include "src/services/save/record_store_save_kind.h"

void awakening_ability_registration::add(tenthwave::registrar& io_registrar) {
  using kind = ns_save_data::save_data_enum::type;
  using timer = ns_timer::timer_enum::type;
  using store = ns_awakening_ability::awakening_ability_info_mgr;
  io_registrar.table(ns_awakening_ability::local_data::instance());
  static ns_save_data::record_store_save_kind<store> mine(
      kind::AWAKENING_ABILITY, timer::SAVE_DELAY_AWAKENING_ABILITY, store::SAVE_DELAY_SEC,
      ns_awakening_ability::awakening_ability_info_mgr_my::instance());
  // The enemy side uses the same kind, timer and delay as the player's; it differs in its store
  // and in the closing false, which the player's call omits.
  static ns_save_data::record_store_save_kind<store> enemy(
      kind::AWAKENING_ABILITY, timer::SAVE_DELAY_AWAKENING_ABILITY, store::SAVE_DELAY_SEC,
      ns_awakening_ability::awakening_ability_info_mgr_enemy::instance(), false);
  // The player's side goes first. Both pointers have the same type, so swapping them would compile
  // and exchange the sides.
  io_registrar.save_kind(kind::AWAKENING_ABILITY, &mine, &enemy);
  io_registrar.templates(&awakening_ability_templates::register_all);
  using index = ns_popup::popup_enum::index;
  using layer = ns_popup::popup_enum::layer;
  io_registrar.popup({.index = index::AWAKENING_ABILITY_MANAGE,
                      .path = "awakening_ability",
                      .file = "awakening_ability_manage",
                      .layer = layer::POPUP},
                     &awakening_ability_templates::build_manage);
  io_registrar.popup({.index = index::AWAKENING_ABILITY_DETAIL,
                      .path = "awakening_ability",
                      .file = "awakening_ability_detail",
                      .layer = layer::POPUP},
                     &awakening_ability_templates::build_detail);
  using brief = ns_record::record_brief_data;
  // The lambda reads the count when it is called, not at registration, and counts only the
  // player's slots.
  static ns_save_data::count_part<store::saved_data> brief_part(
      kind::AWAKENING_ABILITY, &brief::set_awakening_ability_count, &brief::awakening_ability_count,
      [] { return ns_awakening_ability::awakening_ability_info_mgr_my::instance().count(); });
  io_registrar.record_part(brief_part);
  // The one manager object is registered twice, once for each of its two base classes.
  io_registrar.listener(ns_awakening_ability::awakening_ability_mgr::instance());
  io_registrar.stat_source(ns_awakening_ability::awakening_ability_mgr::instance());
  // Each side has its own store, so both need their init here.
  io_registrar.reset([] {
    ns_awakening_ability::awakening_ability_info_mgr_my::instance().init();
    ns_awakening_ability::awakening_ability_info_mgr_enemy::instance().init();
  });
}
