#include "src/features/collection/collection_registration.h"

#include "src/features/collection/collection_info_mgr.h"
#include "src/features/collection/collection_reward_taker.h"
#include "src/features/collection/local_data.h"
#include "src/features/collection/ui/collection_templates.h"
#include "src/services/registrar.h"

void collection_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.table(ns_collection::local_data::instance());
  io_registrar.save_kind(ns_save_data::save_data_enum::type::COLLECTION,
                         &ns_collection::collection_info_mgr_my::instance(),
                         &ns_collection::collection_info_mgr_enemy::instance());
  io_registrar.popup(ns_popup::popup_enum::index::COLLECTION_OVERVIEW, &collection_templates::build_overview);
  io_registrar.reward_taker(ns_collection::collection_reward_taker::instance());
  io_registrar.reset([] {
    ns_collection::collection_info_mgr_my::instance().init();
    ns_collection::collection_info_mgr_enemy::instance().init();
  });
}
