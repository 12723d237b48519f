/*
 * Answers a load request over two calls: refresh raises a flag, and the next update places the
 * chapter and announces it.
 */
#include "src/battle/scene_game/background.h"

#include "src/app/shell/camera_mgr.h"
#include "src/core/game/game_event_mgr.h"

namespace ns_scene_game {

bool background::refresh(bool in_is_scene_changing) {
  (void)in_is_scene_changing;
  is_loading_ = true;
  return true;
}

bool background::set_buffer_mode(bool in_is_scene_changing) {
  (void)in_is_scene_changing;
  is_buffer_mode_ = true;
  return true;
}

bool background::set_normal_mode() {
  is_buffer_mode_ = false;
  return true;
}

bool background::set_chapter_transition() { return true; }

void background::update() {
  if (!is_loading_) return;
  // The flag is cleared and the position set before dispatching, so a listener may read the new
  // start or call refresh again.
  is_loading_ = false;
  chapter_next_left_ = ns_camera::camera_mgr::instance().camera_right();
  game_event_mgr::instance().dispatch_chapter_load_complete();
}

}  // namespace ns_scene_game
