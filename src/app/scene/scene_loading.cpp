/*
 * Runs the loading scene: start refreshes the camera, then forward changes scene one frame later.
 */
#include "src/app/scene/scene_loading.h"

#include "src/app/loading/loading_mgr.h"
#include "src/app/scene/scene_mgr.h"

namespace ns_scene {

void scene_loading::start() {
  loading_mgr::instance().refresh_camera();
  start_routine(forward());
}

engine::routine scene_loading::forward() {
  co_await engine::next_frame{};
  auto* mgr = scene_mgr::instance();
  // Without a scene manager the routine ends with no change of scene.
  if (!mgr) co_return;
  if (!mgr->change_scene_from_loading()) {
    mgr->reset_scene(scene_enum::index::LOGIN);
    mgr->change_scene(scene_enum::index::GAME, false, false, true, false);
  }
}

}  // namespace ns_scene
