/*
 * Settles a won wave on entry and asks the scene for its next cycle from execute. The reward comes
 * before set_clear, so a refused one reports an error, goes to IDLE and leaves the campaign where
 * it was.
 */
#include "src/model/battle/scene_game/state_clear.h"

#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/scene_game/controller.h"
#include "src/model/battle/scene_game/scene_game.h"
#include "src/model/battle/scene_ingame/util_reward_abstract.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/net/session.h"

namespace ns_scene_game {

void state_clear::enter(scene_game* in_scene) {
  controller* c = in_scene ? in_scene->controller_concrete() : nullptr;
  if (!c) return;
  // Still true from the previous clear; without this reset execute would return at once and the
  // loop would stop.
  did_next_scene_ = false;
  time_ = 0.0f;
  battle_mgr::instance().reset_units_state();
  // A partial grant (each refusal reported to the server) still advances the campaign.
  const bool is_paid = c->take_clear_reward() || (c->util_reward() && c->util_reward()->did_take_clear_reward());
  if (!is_paid) {
    ns_network::session::instance().server_error("stage clear reward.");
    in_scene->change_state(enums::state_type::IDLE, enums::state_type::NONE);
    return;
  }
  // Asked before set_clear, while the current stage is still the one just won.
  if (ns_stage::stage_info_mgr::instance().is_current_boss_battle()) {
    game_event_mgr::instance().dispatch_text_show(game_enum::text_type::CLEAR);
  }
  ns_stage::stage_mgr::instance().set_clear();
}

void state_clear::execute(scene_game* in_scene, float in_time_elapsed) {
  if (!in_scene || did_next_scene_) return;
  time_ += in_time_elapsed;
  // MAX_TIME is 0, so the first frame already passes: 0.016 < 0 is false.
  if (time_ < MAX_TIME) return;
  // Latched before the call, so that a further execute cannot ask for a second cycle.
  did_next_scene_ = true;
  in_scene->next_stage();
}

void state_clear::exit(scene_game* in_scene) { (void)in_scene; }

}  // namespace ns_scene_game
