/*
 * Hands the registrar a callback that fetches stage_info_mgr only when it runs.
 */
#include "src/battle/stage/stage_registration.h"

#include "src/battle/stage/stage_info_mgr.h"
#include "src/main/registrar.h"

void stage_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.reset([] { ns_stage::stage_info_mgr::instance().init(); });
}
