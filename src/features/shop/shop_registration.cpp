/*
 * Connects the shop to the game through the registrar: listeners, table, save kind, popup,
 * templates, brief-record part and reset. The objects handed over are process-wide singletons or
 * function-local statics, so they outlive the call to add.
 */
#include "src/features/shop/shop_registration.h"

#include "src/features/shop/iap/iap_data_mgr.h"
#include "src/features/shop/iap/iap_info_mgr.h"
#include "src/features/shop/local_data.h"
#include "src/features/shop/shop_info_mgr.h"
#include "src/features/shop/shop_listener.h"
#include "src/features/shop/shop_mgr.h"
#include "src/features/shop/shop_reset_time_mgr.h"
#include "src/features/shop/ui/manage/pick/pick_tab_templates.h"
#include "src/features/shop/ui/manage/shop_tab_templates.h"
#include "src/features/shop/ui/shop_templates.h"
#include "src/services/registrar.h"
#include "src/services/save/record_part_shapes.h"
#include "src/services/save/record_store_save_kind.h"

void shop_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.listener(ns_shop::shop_listener::instance());
  io_registrar.table(ns_shop::local_data::instance());
  using kind = ns_save_data::save_data_enum::type;
  using timer = ns_timer::timer_enum::type;
  // Static because the registrar receives its address below; a plain local would leave that
  // pointer dangling once add returns.
  static ns_save_data::record_store_save_kind<ns_shop::shop_info_mgr> shop(
      kind::SHOP, timer::SAVE_DELAY_SHOP, ns_shop::shop_info_mgr::SAVE_DELAY_SEC, ns_shop::shop_info_mgr::instance());
  io_registrar.save_kind(kind::SHOP, &shop);
  // Being registered as a listener is what connects shop_mgr to the goods shortages, through its
  // add_event.
  io_registrar.listener(ns_shop::shop_mgr::instance());
  using index = ns_popup::popup_enum::index;
  using layer = ns_popup::popup_enum::layer;
  io_registrar.popup({.index = index::SHOP_MANAGE, .path = "shop", .file = "shop_manage", .layer = layer::POPUP_FULL},
                     &shop_templates::build_manage);
  io_registrar.templates(&shop_tab_templates::register_all);
  io_registrar.templates(&pick_tab_templates::register_all);
  using brief = ns_record::record_brief_data;
  // Pairs the setter and getter of the brief record's shop count with a lambda that reads the
  // number of records when called, not at registration. It is static for the same reason as the
  // save kind.
  static ns_save_data::count_part<ns_shop::shop_info_mgr::saved_data> brief_part(
      kind::SHOP, &brief::set_shop_count, &brief::shop_count,
      [] { return ns_shop::shop_info_mgr::instance().count(); });
  io_registrar.record_part(brief_part);
  // Runs later, when a reset is asked for, and captures nothing because each manager is fetched by
  // its instance call. The countdowns are stopped along with the data so that they do not run on
  // past the reset.
  io_registrar.reset([] {
    ns_shop::shop_info_mgr::instance().init();
    ns_shop::shop_reset_time_mgr::instance().stop_timer();
    ns_shop::iap::iap_data_mgr::instance().reset();
    ns_shop::iap::iap_info_mgr::instance().reset();
  });
}
