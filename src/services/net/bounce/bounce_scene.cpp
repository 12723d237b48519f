/*
 * start refreshes the loading camera, then init waits a frame before calling the derived class's
 * bounce.
 */
#include "src/services/net/bounce/bounce_scene.h"

#include "src/services/app/loading/loading_mgr.h"

namespace ns_scene {

void bounce_scene::start() {
  loading_mgr::instance().refresh_camera();
  start_routine(init());
}

engine::routine bounce_scene::init() {
  co_await engine::next_frame{};
  bounce();
}

}  // namespace ns_scene
