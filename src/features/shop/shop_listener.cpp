/*
 * Resets the store products on the string-reset event; hook passes in_add on, so one call handles
 * both adding and removing.
 */
#include "src/features/shop/shop_listener.h"

#include "src/features/shop/iap/iap_data_mgr.h"
#include "src/services/game/game_event_mgr.h"

namespace ns_shop {

void shop_listener::hook(bool in_add) {
  ns_custom::subscribe(in_add, game_event_mgr::instance().event_str_reset, this, &shop_listener::onStrReset);
}

void shop_listener::onStrReset() { iap::iap_data_mgr::instance().reset(); }

}  // namespace ns_shop
