#include "src/features/ad/ad_registration.h"

#include "src/features/ad/ad_reset_time_mgr.h"
#include "src/services/registrar.h"

void ad_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.reset([] {
    ns_ad::ad_reset_time_mgr::instance().stop_timer();
  });
}
