/*
 * Runs on a step counter: 0 loads the tables, 1 reports success, -1 is idle.
 */
#include "src/features/login/state_data_load.h"

#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/features/login/scene_login.h"

namespace ns_scene_login {

void state_data_load::enter(scene_login* in_owner) {
  if (in_owner) current_index_ = 0;
}

void state_data_load::execute(scene_login* in_owner, float) {
  if (!in_owner) return;
  if (current_index_ == 0) {
    progress(20);
    game_mgr::instance().load_json_data();
    current_index_ = 1;
  } else if (current_index_ == 1) {
    // Goes idle before the dispatch, since the handler may change the state from inside that call,
    // and a further update must not report twice.
    current_index_ = -1;
    game_event_mgr::instance().dispatch_data_load_succ();
  }
}

}  // namespace ns_scene_login
