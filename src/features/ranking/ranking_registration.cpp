/*
 * Hands the registrar the rankings' listener, row template, popup entry and reset action, the
 * popup's builder being passed as a function pointer and not called here.
 */
#include "src/features/ranking/ranking_registration.h"

#include "src/features/ranking/ranking_connect_mgr.h"
#include "src/features/ranking/ranking_listener.h"
#include "src/features/ranking/ranking_mgr.h"
#include "src/features/ranking/ui/ranking_manage.h"
#include "src/services/registrar.h"

void ranking_registration::add(tenthwave::registrar& io_registrar) {
  using index = ns_popup::popup_enum::index;
  using layer = ns_popup::popup_enum::layer;
  io_registrar.listener(ns_ranking::ranking_listener::instance());
  io_registrar.templates(&ns_ranking::manage::ranking_manage::register_templates);
  io_registrar.popup({.index = index::RANKING_MANAGE, .path = "ranking", .file = "ranking_manage", .layer = layer::POPUP},
                     &ns_ranking::manage::ranking_manage::build);
  // The managers are looked up when the reset runs; ranking_mgr's init then empties both events,
  // so earlier subscribers hear nothing until they subscribe again.
  io_registrar.reset([] {
    ns_ranking::ranking_connect_mgr::instance().init();
    ns_ranking::ranking_mgr::instance().init();
  });
}
