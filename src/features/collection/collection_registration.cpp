/*
 * Connects the collection feature to the game's shared services through the registrar. The objects
 * handed over are process-wide singletons or a function static, so they outlive the call. Both
 * sides' stores go in under one save kind, while the brief record counts only the player's.
 */
#include "src/features/collection/collection_registration.h"

#include "src/features/collection/collection_info_mgr.h"
#include "src/features/collection/collection_info_record.h"
#include "src/features/collection/collection_mgr.h"
#include "src/features/collection/collection_reward_taker.h"
#include "src/features/collection/local_data.h"
#include "src/features/collection/ui/collection_templates.h"
#include "src/services/registrar.h"
#include "src/services/save/record_part_shapes.h"

void collection_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.table(ns_collection::local_data::instance());
  io_registrar.save_kind(ns_save_data::save_data_enum::type::COLLECTION,
                         &ns_collection::collection_info_mgr_my::instance(),
                         &ns_collection::collection_info_mgr_enemy::instance());
  using index = ns_popup::popup_enum::index;
  using layer = ns_popup::popup_enum::layer;
  io_registrar.popup(
      {.index = index::COLLECTION_OVERVIEW, .path = "collection", .file = "collection_overview", .layer = layer::POPUP},
      &collection_templates::build_overview);
  io_registrar.reward_taker(ns_collection::collection_reward_taker::instance());
  using brief = ns_record::record_brief_data;
  // Static because the registrar receives a reference, which has to stay valid after add returns.
  // The lambda reads the live store's count each time it is called.
  static ns_save_data::count_part<ns_collection::collection_info_mgr_saved_data> brief_part(
      ns_save_data::save_data_enum::type::COLLECTION, &brief::set_collection_count, &brief::collection_count,
      [] { return ns_collection::collection_info_mgr_my::instance().count(); });
  io_registrar.record_part(brief_part);
  io_registrar.stat_source(ns_collection::collection_mgr::instance());
  // Calls init rather than the stores' own reset, which would also request a save of the player's
  // collections.
  io_registrar.reset([] {
    ns_collection::collection_info_mgr_my::instance().init();
    ns_collection::collection_info_mgr_enemy::instance().init();
  });
}
