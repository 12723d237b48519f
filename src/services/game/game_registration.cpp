#include "src/services/game/game_registration.h"

#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/util_tween.h"
#include "src/services/registrar.h"

void game_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.reset([] {
    game_mgr::instance().reset_state();
    game_info_mgr::instance().init();
    // A new process has heard no maintenance announcement (init keeps it: it is server state).
    game_info_mgr::instance().set_maintenance_reserve_str("");
    lang_mgr::instance().reset_for_test();
    util_tween::instance().reset();
  });
}
