/*
 * Runs the fight of a boss wave: it opens through state_battle::start_fight like an ordinary one,
 * but each frame first advances a battle clock whose expiry fails the wave.
 */
#include "src/model/battle/scene_game/state_battle_boss.h"

#include "src/model/battle/scene_game/controller.h"
#include "src/model/battle/scene_game/scene_game.h"
#include "src/model/battle/scene_game/state_battle.h"
#include "src/services/game/game_info_mgr.h"

namespace ns_scene_game {

void state_battle_boss::enter(scene_game* in_scene) {
  controller* c = in_scene ? in_scene->controller_concrete() : nullptr;
  if (!c) return;
  state_battle::start_fight(*c);
  reset_game_end_checker();
  reset_battle_time();
}

void state_battle_boss::execute(scene_game* in_scene, float in_time_elapsed) {
  controller* c = in_scene ? in_scene->controller_concrete() : nullptr;
  if (!c) return;
  // Asked before the end checker, so when both would end the fight in the same frame, the timeout
  // wins.
  if (update_battle_time(in_time_elapsed)) {
    c->set_fail();
    return;
  }
  if (update_game_end_checker(in_time_elapsed, c)) return;
  in_scene->update_game(in_time_elapsed, true);
}

void state_battle_boss::exit(scene_game* in_scene) {
  if (in_scene) game_info_mgr::instance().battle_end();
}

// Frees only the clock; the null checks in the header's helpers then make them return false.
void state_battle_boss::dispose() { battle_time_.reset(); }

}  // namespace ns_scene_game
