#include "src/services/game/game_registration.h"

#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/services/game/util_tween.h"
#include "src/services/registrar.h"

void game_registration::add(tenthwave::registrar& io_registrar) {
  io_registrar.reset([] {
    game_mgr::instance().reset_state();
    game_info_mgr& info = game_info_mgr::instance();
    info.init();
    // What init keeps across an account reset is server state, which a new process has not heard.
    info.set_version_state(logic::enums::VERSION_STATE::INVALID);
    info.set_reward_ios_version_server(-1);
    info.set_maintenance_reserve_str("");
    info.set_is_blink_ing(false);
    lang_mgr::instance().reset_for_test();
    util_tween::instance().reset();
  });
}
