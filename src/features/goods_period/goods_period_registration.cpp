#include "src/features/goods_period/goods_period_registration.h"

#include "src/features/goods_period/goods_period_reset_time_mgr.h"
#include "src/services/registrar.h"

void goods_period_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.reset([] {
    ns_goods_period::goods_period_reset_time_mgr::instance().stop_timer();
  });
}
