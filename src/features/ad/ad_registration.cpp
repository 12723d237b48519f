/*
 * Hands the registrar the advert table, the save kind AD and a reset step, all built on the
 * folder's singletons.
 */
#include "src/features/ad/ad_registration.h"

#include "src/features/ad/ad_info_mgr.h"
#include "src/features/ad/ad_reset_time_mgr.h"
#include "src/features/ad/ad_watch_mgr.h"
#include "src/features/ad/local_data.h"
#include "src/services/registrar.h"
#include "src/services/save/record_store_save_kind.h"

void ad_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.table(ns_ad::local_data::instance());
  using kind = ns_save_data::save_data_enum::type;
  // Static because the registrar receives its address, which has to outlive this call.
  static ns_save_data::record_store_save_kind<ns_ad::ad_info_mgr> ad(kind::AD, ns_timer::timer_enum::type::SAVE_DELAY_AD,
                                                                    ns_ad::ad_info_mgr::SAVE_DELAY_SEC,
                                                                    ns_ad::ad_info_mgr::instance());
  io_registrar.save_kind(kind::AD, &ad);
  io_registrar.reset([] {
    ns_ad::ad_reset_time_mgr::instance().stop_timer();
    // Drops any watch and its completion timer before the records are initialised, so that timer
    // cannot count into them.
    ns_ad::ad_watch_mgr::instance().reset();
    ns_ad::ad_info_mgr::instance().init();
  });
}
