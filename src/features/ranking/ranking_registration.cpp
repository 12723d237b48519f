#include "src/features/ranking/ranking_registration.h"

#include "src/features/ranking/ranking_connect_mgr.h"
#include "src/features/ranking/ranking_listener.h"
#include "src/features/ranking/ranking_mgr.h"
#include "src/services/registrar.h"

void ranking_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.listener(ns_ranking::ranking_listener::instance());
  io_registrar.reset([] {
    ns_ranking::ranking_connect_mgr::instance().init();
    ns_ranking::ranking_mgr::instance().init();
  });
}
