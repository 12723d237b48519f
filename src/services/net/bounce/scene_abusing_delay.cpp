/*
 * Asks scene_mgr for the game scene when the base class calls bounce; without a scene_mgr it does
 * nothing.
 */
#include "src/services/net/bounce/scene_abusing_delay.h"

#include "src/services/app/scene/scene_mgr.h"

namespace ns_scene_abusing_delay {

void scene_abusing_delay::bounce() {
  if (auto* mgr = ns_scene::scene_mgr::instance())
    mgr->change_scene(ns_scene::scene_enum::index::GAME, false, false, true, false);
}

}  // namespace ns_scene_abusing_delay
