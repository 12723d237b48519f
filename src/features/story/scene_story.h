// ns_scene_story::scene_story: the story scene. It shows the reserved story in the story viewer,
// marks it seen when the viewer closes and moves on once: to the login while the player has no
// account yet, else to the campaign. Without a reserved story it moves on at once.
#pragma once

#include "engine/core/routine.h"
#include "src/services/app/scene/scene_abstract.h"
#include "src/features/story/story_enum.h"

namespace ns_scene_story {

class scene_story : public ns_scene::scene_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_story.scene_story";

  bool show_story();
  bool next_scene();
  void onStoryEnd();
  ns_story::story_enum::index story_index() const { return story_index_; }
  bool did_action() const { return did_action_; }

 protected:
  void start() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  engine::routine init();

  bool did_action_ = false;
  ns_story::story_enum::index story_index_ = ns_story::story_enum::index::NONE;
};

}  // namespace ns_scene_story
