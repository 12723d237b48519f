/*
 * Points the loading canvas at the new camera, then takes the loading screens down in a routine,
 * since a battle scene may have to wait first.
 */
#include "src/services/app/scene/scene_empty.h"

#include "src/services/app/loading/loading_mgr.h"
#include "src/services/app/scene/scene_mgr.h"

namespace ns_scene {

void scene_empty::start() {
  loading_mgr::instance().refresh_camera();
  start_routine(begin());
}

engine::routine scene_empty::begin() {
  auto* mgr = scene_mgr::instance();
  const bool battle = mgr && mgr->is_battle_scene(index_);
  if (battle) {
    // Asked once and kept, because wait_delay forgets the start time as it answers.
    const float delay = mgr->wait_delay();
    if (delay > 0.0f) co_await engine::wait_seconds_unscaled{delay};
    check_exception();
    loading_mgr::instance().hide_loading(true);
    loading_mgr::instance().hide_transition_tween(0.5f);
  } else {
    // A previous scene of NONE means nothing was left behind to clear.
    if (index_ == scene_enum::index::LOGIN && mgr && mgr->prev_scene_index() != scene_enum::index::NONE) {
      check_exception();
    }
    loading_mgr::instance().hide_loading(false);
    loading_mgr::instance().hide_transition();
  }
  is_ready_ = true;
}

}  // namespace ns_scene
