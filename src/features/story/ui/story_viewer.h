// ns_story::story_viewer: the story pages with previous, next, skip and start (STORY_VIEWER).
// Parameters: 0 the story type, 1 the story index. It loads the story's page template, pages
// through it, and ends through hide (start on the last page, or a confirmed skip), which first
// tells the story's listeners that the story ended.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/resources/templates.h"
#include "src/services/app/popup/popup.h"
#include "src/services/app/ui/btn/btn_common.h"
#include "src/features/story/story_enum.h"
#include "src/features/story/ui/story_img.h"

namespace ns_story {

class story_viewer : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "story.story_viewer";

  bool set_info(const obj_list& in_obj_list) override;
  bool load_story(story_enum::type in_type, story_enum::index in_story_index);
  bool refresh();
  bool hide(bool in_use_tween) override;
  void dispose() override;
  bool dispose_story();

  void onPrevClick();
  void onNextClick();
  void onSkipClick();
  void onStartClick();
  void onSkip();
  void onSkipConfirm();

  story_img* story() const { return story_.get(); }
  void set_widgets(engine::game_object* in_img_transform, engine::game_object* in_prev, engine::game_object* in_next,
                   engine::game_object* in_skip, engine::game_object* in_start) {
    img_transform_ = in_img_transform;
    btn_prev_ = in_prev;
    btn_next_ = in_next;
    btn_skip_ = in_skip;
    btn_start_ = in_start;
  }

 protected:
  void init() override {}
  bool add_event() override;
  bool remove_event() override;

 private:
  void onStoryLoadComplete(const std::shared_ptr<const engine::object_template>& in_template);
  bool refresh_btn_state();
  // The buttons' captions in the language of the settings.
  void set_captions();

  engine::ref<engine::game_object> img_transform_;
  engine::ref<engine::game_object> btn_prev_;
  engine::ref<engine::game_object> btn_next_;
  engine::ref<engine::game_object> btn_skip_;
  engine::ref<engine::game_object> btn_start_;
  engine::ref<story_img> story_;
};

}  // namespace ns_story
