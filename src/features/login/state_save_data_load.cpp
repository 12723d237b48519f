#include "src/features/login/state_save_data_load.h"

#include "src/services/game/game_event_mgr.h"
#include "src/features/login/scene_login.h"
#include "src/services/save/save_data_mgr.h"

namespace ns_scene_login {

void state_save_data_load::enter(scene_login* in_owner) {
  if (!in_owner) return;
  progress(25);
  // The records link to the tables' rows, loaded by the state before.
  if (ns_save_data::save_data_mgr* saves = ns_save_data::save_data_mgr::instance())
    saves->load_all(ns_save_data::save_data_enum::type::GAME);
  game_event_mgr::instance().dispatch_save_data_load_succ();
}

}  // namespace ns_scene_login
