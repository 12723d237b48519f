/*
 * Carries a story from request to viewer. check_start reserves an index and changes to the story
 * scene; that scene takes the reservation, calls show_viewer and listens to event_end for the
 * close.
 */
#include "src/features/story/story_mgr.h"

#include <any>
#include <memory>
#include <vector>

#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/features/story/story_info_mgr.h"

namespace ns_story {

story_mgr& story_mgr::instance() {
  static story_mgr mgr;
  return mgr;
}

std::string story_mgr::get_path(index in_story_index) {
  // CHAPTER_1 gives "prefab/popup/story/type/chapter1"; the empty path of any other index makes
  // the viewer's load_story return false.
  if (in_story_index != index::CHAPTER_1) return std::string();
  return lang_mgr::fill_placeholder(PATH_FORMAT, 0, "chapter1");
}

bool story_mgr::show_viewer(story_enum::type in_type, index in_index) {
  if (static_cast<int>(in_index) < 0) return false;
  return ns_popup::popup_mgr::instance().show_using_params(ns_popup::popup_enum::index::STORY_VIEWER, in_type,
                                                             in_index);
}

ns_scene::scene_enum::index story_mgr::get_next_scene_index(index in_story_index) {
  using scene = ns_scene::scene_enum::index;
  if (in_story_index == index::CHAPTER_1 && game_info_mgr::instance().is_new_user()) return scene::LOGIN;
  return scene::GAME;
}

bool story_mgr::check_start(index in_story_index, bool in_is_force) {
  if (in_story_index == index::NONE) return false;
  if (!in_is_force && story_info_mgr::instance().is_exist(in_story_index)) return false;
  ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  if (!scenes) return false;
  // Stored after the scene manager is found, so that early return leaves no reservation behind,
  // and before the change, because the story scene reads it as it starts.
  reserved_story_index_ = in_story_index;
  return scenes->change_scene(ns_scene::scene_enum::index::STORY, true, true, true, false);
}

}  // namespace ns_story
