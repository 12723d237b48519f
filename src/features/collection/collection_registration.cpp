#include "src/features/collection/collection_registration.h"

#include "src/features/collection/collection_info_mgr.h"
#include "src/features/collection/collection_reward_taker.h"
#include "src/features/collection/local_data.h"
#include "src/features/collection/ui/collection_templates.h"
#include "src/services/registrar.h"
#include "src/model/player/reward_mgr.h"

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
  io_registrar.reset([] {
    ns_collection::collection_info_mgr_my::instance().init();
    ns_collection::collection_info_mgr_enemy::instance().init();
    install_reward_taker();
  });
}

void collection_registration::install_reward_taker() {
  if (ns_reward::util_take* take = ns_reward::reward_mgr::instance().take_util()) {
    take->set_taker(ns_reward::reward_enum::type::COLLECTION, &ns_collection::collection_reward_taker::instance());
  }
}

bool collection_registration::is_reward_taker_installed() {
  const ns_reward::util_take* take = ns_reward::reward_mgr::instance().take_util();
  return take && take->get_taker(ns_reward::reward_enum::type::COLLECTION) ==
                     &ns_collection::collection_reward_taker::instance();
}
