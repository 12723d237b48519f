/*
 * Closes a lost wave on entry, clearing the enemy team and applying the campaign's fail rule, and
 * asks the scene for its next cycle from the first execute.
 */
#include "src/model/battle/scene_game/state_fail.h"

#include "src/model/battle/objects/battle_mgr.h"
#include "src/model/battle/scene_game/controller.h"
#include "src/model/battle/scene_game/scene_game.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_info_mgr.h"

namespace ns_scene_game {

void state_fail::enter(scene_game* in_scene) {
  controller* c = in_scene ? in_scene->controller_concrete() : nullptr;
  if (!c) return;
  // Cleared on each entry, since the last failure left it true and execute would otherwise do
  // nothing.
  did_next_scene_ = false;
  time_ = 0.0f;
  c->reset_team(ns_team::team_enum::team_type::ENEMY_TEAM);
  battle_mgr::instance().reset_units_state();
  ns_stage::stage_mgr& rules = ns_stage::stage_mgr::instance();
  rules.set_fail();
  game_event_mgr::instance().dispatch_text_show(game_enum::text_type::FAIL);
  const ns_stage::stage_info_mgr& place = ns_stage::stage_info_mgr::instance();
  // Level and chapter are read after set_fail, so they are the ones the rule leaves behind; the
  // guide needs chapter 1, level 1 and its own flag.
  if (game_info_mgr::instance().guide_fail_visible() && place.current_lv() == 1 && place.current_chapter() == 1) {
    rules.show_guide_fail();
  }
}

void state_fail::execute(scene_game* in_scene, float in_time_elapsed) {
  if (!in_scene || did_next_scene_) return;
  time_ += in_time_elapsed;
  if (time_ < MAX_TIME) return;
  // Set first, so that next_stage is asked for once per failure.
  did_next_scene_ = true;
  in_scene->next_stage();
}

void state_fail::exit(scene_game* in_scene) { (void)in_scene; }

}  // namespace ns_scene_game
