// ns_stage::select::stage_select: the stage select popup (STAGE_SELECT): the unlocked levels,
// the chapters of the chosen level, that chapter's rewards and a stage counter; its select button
// hands the choice to the stage rules, which move the campaign there and restart the battle, and
// closes the popup only when they accept. Opened by index with no parameters; it holds only the
// chosen level and chapter (the counter holds the stage) and is destroyed when hidden.
#pragma once

#include "engine/core/ref.h"
#include "src/services/app/popup/popup.h"
#include "src/services/app/ui/btn/btn_common.h"
#include "src/model/battle/stage/ui/select/chapter.h"
#include "src/model/battle/stage/ui/select/level.h"
#include "src/model/battle/stage/ui/select/reward.h"
#include "src/model/battle/stage/ui/select/stage_input.h"

namespace engine {
class game_object;
}

namespace ns_stage::select {

class stage_select : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_stage.select.stage_select";

  struct widgets {
    level::part_level* level = nullptr;
    chapter::part_chapter* chapter = nullptr;
    stage_input* input = nullptr;
    reward::part_reward* reward = nullptr;
    btn_common* btn_select = nullptr;
  };
  void set_widgets(const widgets& in_w);

  // The parameters are not read: the popup opens on the position being played.
  bool set_info(const obj_list& in_obj_list) override;
  bool refresh_level();
  bool refresh_chapter();
  bool refresh_reward();
  // The counter's range for the chosen chapter: 1..100 in a passed chapter, 1..furthest stage
  // (starting there) in the furthest chapter, hidden at 1 in a chapter not reached (false then).
  bool refresh_stage_input();
  // "- {level and chapter} {stage} -".
  bool refresh_btn_select();
  void onLevelSelect(int in_lv);
  void onChapterSelect(int in_chapter);
  void onLvSelect(int in_count);
  void onSelectClick();

  int select_lv() const { return select_lv_; }
  int select_chapter() const { return select_chapter_; }
  // The counter's value; 1 without a counter.
  int select_stage() const;
  level::part_level* level_page() const { return level_.get(); }
  chapter::part_chapter* chapter_page() const { return chapter_.get(); }
  reward::part_reward* reward_page() const { return reward_.get(); }
  stage_input* input() const { return stage_input_.get(); }
  btn_common* btn_select() const { return btn_select_.get(); }

  // The template.
  static void build(engine::game_object& in_root);

 protected:
  void init() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  engine::ref<level::part_level> level_;
  engine::ref<chapter::part_chapter> chapter_;
  engine::ref<stage_input> stage_input_;
  engine::ref<reward::part_reward> reward_;
  engine::ref<btn_common> btn_select_;
  int select_lv_ = -1;
  int select_chapter_ = -1;
};

}  // namespace ns_stage::select
