/*
 * Installs the one deck manager as hero kit and has resets rebuild its copy object.
 */
#include "src/features/deck/deck_registration.h"

#include "src/features/deck/deck_mgr.h"
#include "src/services/registrar.h"

void deck_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.hero_kit(ns_deck::deck_mgr::instance());
  io_registrar.reset([] { ns_deck::deck_mgr::instance().init(); });
}
