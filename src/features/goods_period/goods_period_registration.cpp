/*
 * Hands the registrar a listener, two popup rows and one reset callback. Both rows lead to the
 * same popup class and differ only in index, template file and build function, so a change to the
 * class reaches the dwarf and the flame popup alike.
 */
#include "src/features/goods_period/goods_period_registration.h"

#include "src/features/goods_period/goods_period_info_mgr.h"
#include "src/features/goods_period/goods_period_listener.h"
#include "src/features/goods_period/goods_period_reset_time_mgr.h"
#include "src/features/goods_period/ui/goods_period_overview.h"
#include "src/services/registrar.h"

void goods_period_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.listener(ns_goods_period::goods_period_listener::instance());
  using index = ns_popup::popup_enum::index;
  using layer = ns_popup::popup_enum::layer;
  using ns_goods_period::overview::goods_period_overview;
  io_registrar.popup({.index = index::GOODS_PERIOD_OVERVIEW_DWARF,
                      .path = "goods_period",
                      .file = "goods_period_overview_dwarf",
                      .layer = layer::POPUP,
                      .goods = true},
                     &goods_period_overview::build_dwarf);
  io_registrar.popup({.index = index::GOODS_PERIOD_OVERVIEW_FLAME,
                      .path = "goods_period",
                      .file = "goods_period_overview_flame",
                      .layer = layer::POPUP,
                      .goods = true},
                     &goods_period_overview::build_flame);
  // Stopping the countdown along with the record reset keeps a timer started earlier from running
  // out afterwards and sending a refresh through onComplete.
  io_registrar.reset([] {
    ns_goods_period::goods_period_info_mgr::instance().reset();
    ns_goods_period::goods_period_reset_time_mgr::instance().stop_timer();
  });
}
