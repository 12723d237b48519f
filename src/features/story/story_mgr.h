// ns_story::story_mgr: starts a story in the story scene and tells its listeners when the viewer
// closes. Lazy singleton, main thread only.
#pragma once

#include <string>

#include "src/services/game/scene_enum.h"
#include "src/framework/core/event.h"
#include "src/features/story/story_enum.h"

namespace ns_story {

class story_mgr {
 public:
  static constexpr const char* TAG = "ns_story.story_mgr";
  static constexpr const char* PATH_FORMAT = "prefab/popup/story/type/{0}";
  using index = story_enum::index;

  static story_mgr& instance();

  // Raised when the story viewer closes.
  ns_custom::event<void()> event_end;
  // False without listeners.
  bool dispatch_end() const { return event_end.raise(); }

  // The story's page template; "" for a story without one.
  static std::string get_path(index in_story_index);
  // Opens STORY_VIEWER with [type, index]; false for an index below 0.
  bool show_viewer(story_enum::type in_type, index in_index);
  // After the opening story: the login while the player has no uid, else the campaign.
  static ns_scene::scene_enum::index get_next_scene_index(index in_story_index);
  // False for NONE and, unless forced, for a story seen already; else reserves it and changes
  // to the story scene through the loading scene.
  bool check_start(index in_story_index, bool in_is_force);
  index reserved_story_index() const { return reserved_story_index_; }
  bool reset_reserved_story_index() {
    reserved_story_index_ = index::NONE;
    return true;
  }

 private:
  story_mgr() = default;
  index reserved_story_index_ = index::NONE;
};

}  // namespace ns_story
