/*
 * Asks the scene manager afresh on each call whether the raid runs.
 */
#include "src/services/game/game_enum.h"

#include "src/services/app/scene/scene_mgr.h"

bool game_enum::raid() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->is_current_scene_raid();
}
