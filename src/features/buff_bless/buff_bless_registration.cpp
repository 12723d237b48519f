/*
 * Hands the folder's singletons, its popup template and its reset to the registrar in a single
 * call. The listener, reward taker and stat source are function-local statics that live until the
 * process ends, so the registrar may keep references to them.
 */
#include "src/features/buff_bless/buff_bless_registration.h"

#include "src/services/app/popup/popup_enum.h"
#include "src/features/buff_bless/buff_bless_connect_mgr.h"
#include "src/features/buff_bless/buff_bless_listener.h"
#include "src/features/buff_bless/buff_bless_mgr.h"
#include "src/features/buff_bless/buff_bless_reward_taker.h"
#include "src/features/buff_bless/buff_bless_time_goldy_mgr.h"
#include "src/features/buff_bless/ui/buff_bless_overview_goldy.h"
#include "src/services/registrar.h"

void buff_bless_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.listener(ns_buff_bless::buff_bless_listener::instance());
  using index = ns_popup::popup_enum::index;
  using layer = ns_popup::popup_enum::layer;
  io_registrar.popup({.index = index::BUFF_BLESS_OVERVIEW_GOLDY,
                      .path = "buff_bless",
                      .file = "buff_bless_overview_goldy",
                      .layer = layer::POPUP},
                     &ns_buff_bless::overview::buff_bless_overview_goldy::build);
  io_registrar.reward_taker(ns_buff_bless::buff_bless_reward_taker::instance());
  io_registrar.stat_source(ns_buff_bless::buff_bless_mgr::instance());
  // The lambda captures nothing and looks the managers up when it runs, so it can be run again at
  // a later reset. The countdown is stopped before the state it reports to is cleared.
  io_registrar.reset([] {
    ns_buff_bless::buff_bless_time_goldy_mgr::instance().init();
    ns_buff_bless::buff_bless_connect_mgr::instance().init();
    ns_buff_bless::buff_bless_mgr::instance().init();
  });
}
