/*
 * Registers one reset callback that returns the session to its initial state and resets the
 * request client.
 */
#include "src/net/net_registration.h"

#include "src/main/registrar.h"
#include "src/net/http_connect_best.h"
#include "src/net/session.h"

void net_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.reset([] {
    ns_network::session::instance().reset_for_test();
    lib_network::http_connect_best::instance().reset(false);
  });
}
