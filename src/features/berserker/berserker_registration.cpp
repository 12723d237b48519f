/*
 * Hands the registrar the hooks through which the rest of the program reaches the berserker
 * feature: its table, save stores, popup, brief count, stat source, back key and reset. The
 * lambdas capture nothing and look the singletons up when they run, so add only wires things
 * together and changes no player state.
 */
#include "src/features/berserker/berserker_registration.h"

#include "src/features/berserker/berserker_info_mgr.h"
#include "src/features/berserker/berserker_info_record.h"
#include "src/features/berserker/berserker_mgr.h"
#include "src/features/berserker/local_data.h"
#include "src/features/berserker/ui/berserker_levelup.h"
#include "src/services/registrar.h"
#include "src/services/save/record_part_shapes.h"

void berserker_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.table(ns_berserker::local_data::instance());
  io_registrar.save_kind(ns_save_data::save_data_enum::type::BERSERKER, &ns_berserker::berserker_info_mgr_my::instance(),
                         &ns_berserker::berserker_info_mgr_enemy::instance());
  using index = ns_popup::popup_enum::index;
  using layer = ns_popup::popup_enum::layer;
  io_registrar.popup({.index = index::BERSERKER_LEVELUP,
                      .path = "berserker",
                      .file = "berserker_levelup",
                      .layer = layer::POPUP,
                      .goods = true},
                     &ns_berserker::levelup::berserker_levelup::build);
  using brief = ns_record::record_brief_data;
  // Static, so the part outlives this call. It carries the same BERSERKER type as the save kind
  // above, and its count comes from the player's own store, never the enemy's.
  static ns_save_data::count_part<ns_berserker::berserker_info_mgr_saved_data> brief_part(
      ns_save_data::save_data_enum::type::BERSERKER, &brief::set_berserker_count, &brief::berserker_count,
      [] { return ns_berserker::berserker_info_mgr_my::instance().count(); });
  io_registrar.record_part(brief_part);
  io_registrar.stat_source(ns_berserker::berserker_mgr::instance());
  io_registrar.back_key(ns_input_checker::esc_input_enum::type::BERSERKER_BRIEF,
                        [] { return ns_berserker::berserker_mgr::instance().dispatch_brief_hide(); });
  // Both stores are initialised before the rules object, for the player's side and the enemy's
  // alike.
  io_registrar.reset([] {
    ns_berserker::berserker_info_mgr_my::instance().init();
    ns_berserker::berserker_info_mgr_enemy::instance().init();
    ns_berserker::berserker_mgr::instance().init();
  });
}
