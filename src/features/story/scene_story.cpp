/*
 * Runs the story scene from a reserved index to the request for the next scene. On start it hooks
 * the end event, then a routine takes the reservation and opens the viewer; when the event fires,
 * the story is recorded as seen and the next scene is requested. If the viewer can't open, the
 * scene moves on without recording anything. Both paths share the latch did_action_.
 */
#include "src/features/story/scene_story.h"

#include "src/services/app/loading/loading_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/app/sound/sound_mgr.h"
#include "src/features/story/story_info_mgr.h"
#include "src/features/story/story_mgr.h"

namespace ns_scene_story {

void scene_story::start() {
  add_event();
  start_routine(init());
}

engine::routine scene_story::init() {
  co_await engine::next_frame{};
  ns_story::story_mgr& stories = ns_story::story_mgr::instance();
  did_action_ = false;
  // Read and cleared together, so one visit uses the reservation up; the copy kept here serves
  // onStoryEnd later.
  story_index_ = stories.reserved_story_index();
  stories.reset_reserved_story_index();
  if (ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance())
    sound->play_bgm(ns_sound::sound_enum::bgm_type::NORMAL_1, false);
  check_exception();
  if (show_story()) {
    loading_mgr::instance().hide_loading(false);
    loading_mgr::instance().hide_transition_tween(3.0f);
  } else {
    // Set before leaving, so a late end event returns early in onStoryEnd.
    did_action_ = true;
    next_scene();
  }
}

bool scene_story::show_story() {
  return ns_story::story_mgr::instance().show_viewer(ns_story::story_enum::type::VORUN, story_index_);
}

bool scene_story::next_scene() {
  ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (!scenes) return false;
  return scenes->change_scene(ns_story::story_mgr::get_next_scene_index(story_index_), true, true, true, false);
}

void scene_story::onStoryEnd() {
  if (did_action_) return;
  did_action_ = true;
  ns_story::story_info_mgr::instance().push_data(story_index_);
  next_scene();
}

bool scene_story::add_event() {
  if (!scene_abstract::add_event()) return false;
  ns_story::story_mgr::instance().event_end.add(this, &scene_story::onStoryEnd);
  return true;
}

bool scene_story::remove_event() {
  if (!scene_abstract::remove_event()) return false;
  ns_story::story_mgr::instance().event_end.remove(this, &scene_story::onStoryEnd);
  return true;
}

}  // namespace ns_scene_story
