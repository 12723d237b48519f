/*
 * Opens the credit scene by subscribing, refreshing the camera and leaving the uncovering to a
 * routine, and offers the way back to GAME.
 */
#include "src/features/credit/scene_credit.h"

#include "src/services/app/loading/loading_mgr.h"
#include "src/services/app/scene/scene_mgr.h"

namespace ns_scene_credit {

void scene_credit::start() {
  add_event();
  loading_mgr::instance().refresh_camera();
  start_routine(init());
}

engine::routine scene_credit::init() {
  // The covers stay up for one more frame after start before they are taken away.
  co_await engine::next_frame{};
  loading_mgr::instance().hide_loading(false);
  loading_mgr::instance().hide_transition_tween(FADE_SEC);
}

bool scene_credit::next_scene() {
  ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->change_scene(ns_scene::scene_enum::index::GAME, true, true, true, false);
}

}  // namespace ns_scene_credit
