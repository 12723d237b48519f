#include "src/features/ranking/ranking_registration.h"

#include "src/features/ranking/ranking_listener.h"
#include "src/services/registrar.h"

void ranking_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.listener(ns_ranking::ranking_listener::instance());
}
