#include "src/features/grow_pass/grow_pass_registration.h"

#include "src/features/grow_pass/grow_pass_info_mgr.h"
#include "src/main/registrar.h"

void grow_pass_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.reset([] {
    ns_grow_pass::grow_pass_info_mgr::instance().init();
  });
}
