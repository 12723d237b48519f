/*
 * Loads the GAME save and then initialises the language on entry; execute adds up unscaled time
 * and dispatches the success once the minimum wait is reached.
 */
#include "src/features/login/state_save_data_basic_load.h"

#include "engine/core/app.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/features/login/scene_login.h"
#include "src/services/save/save_data_mgr.h"

namespace ns_scene_login {

void state_save_data_basic_load::enter(scene_login* in_owner) {
  if (!in_owner) return;
  progress(10);
  if (ns_save_data::save_data_mgr* saves = ns_save_data::save_data_mgr::instance())
    saves->load(ns_save_data::save_data_enum::type::GAME);
  lang_mgr::instance().init(false);
  did_dispatch_ = false;
  total_time_ = 0.0f;
}

void state_save_data_basic_load::execute(scene_login* in_owner, float) {
  if (!in_owner || did_dispatch_) return;
  total_time_ += in_owner->app().unscaled_delta_time();
  // With a wait of 0 the first update already passes, as 0 is not below 0.
  if (total_time_ < time_) return;
  did_dispatch_ = true;
  game_event_mgr::instance().dispatch_save_data_basic_load_succ();
}

}  // namespace ns_scene_login
