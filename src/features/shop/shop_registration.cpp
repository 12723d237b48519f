#include "src/features/shop/shop_registration.h"

#include "src/features/shop/iap/iap_data_mgr.h"
#include "src/features/shop/shop_info_mgr.h"
#include "src/features/shop/shop_reset_time_mgr.h"
#include "src/main/registrar.h"

void shop_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.reset([] {
    ns_shop::shop_info_mgr::instance().init();
    ns_shop::shop_reset_time_mgr::instance().stop_timer();
    ns_shop::iap::iap_data_mgr::instance().reset();
  });
}
