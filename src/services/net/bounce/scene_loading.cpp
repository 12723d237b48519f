/*
 * Leaves the bounce scene through the change the manager has reserved, and falls back to GAME when
 * that change is refused.
 */
#include "src/services/net/bounce/scene_loading.h"

#include "src/services/app/scene/scene_mgr.h"

namespace ns_scene_loading {

void scene_loading::bounce() {
  auto* mgr = ns_scene::scene_mgr::instance();
  if (!mgr) return;
  if (!mgr->change_scene_from_loading()) {
    mgr->reset_scene(ns_scene::scene_enum::index::LOGIN);
    mgr->change_scene(ns_scene::scene_enum::index::GAME, false, false, true, false);
  }
}

}  // namespace ns_scene_loading
