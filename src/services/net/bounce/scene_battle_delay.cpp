/*
 * Tries the reserved battle scene first and reads a false result from change_scene as a refusal,
 * which leads to the game scene instead.
 */
#include "src/services/net/bounce/scene_battle_delay.h"

#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/game_info_mgr.h"

namespace ns_scene_battle_delay {

void scene_battle_delay::bounce() {
  auto* mgr = ns_scene::scene_mgr::instance();
  if (!mgr) return;
  if (!mgr->change_scene(game_info_mgr::instance().battle_scene_reserved(), true, true, true, false))
    mgr->change_scene(ns_scene::scene_enum::index::GAME, false, false, true, false);
}

}  // namespace ns_scene_battle_delay
