// ns_quest::brief::quest_brief: the quest box on the main stage HUD: the current quest's title
// and progress and the one button through which the player starts a quest and takes its reward
// (btn_process shows the button's caption and the reward). Hidden past the last quest and while
// the menu is hidden. Main thread only.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/features/quest/quest_enum.h"
#include "src/framework/core/component_custom_callback.h"

namespace engine {
class game_object;
}

namespace ns_reward {
class reward_data;
}

namespace ns_quest {
class quest_data;
}

namespace ns_quest::brief {

class btn_process : public engine::component {
 public:
  static constexpr const char* TAG = "ns_quest.brief.btn_process";

  bool set_title(quest_enum::state in_state);
  // The goods picture of the reward, hidden when there is none.
  bool set_reward_img(const ns_reward::reward_data& in_data);
  bool set_reward_text(const ns_reward::reward_data& in_data);
  bool set_info(const quest_data& in_data, quest_enum::state in_state);
  // "QUEST_START", "QUEST_ING" or "QUEST_TAKE" by state; "" for NONE.
  static std::string str_title(quest_enum::state in_state);

  void set_txt_title(engine::ui::text* in_txt) { txt_title_ = in_txt; }
  void set_txt_reward(engine::ui::text* in_txt) { txt_reward_ = in_txt; }
  void set_img_reward(engine::ui::image* in_img) { img_reward_ = in_img; }
  engine::ui::text* txt_title() const { return txt_title_.get(); }
  engine::ui::text* txt_reward() const { return txt_reward_.get(); }
  engine::ui::image* img_reward() const { return img_reward_.get(); }

 private:
  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::ui::text> txt_reward_;
  engine::ref<engine::ui::image> img_reward_;
};

class quest_brief : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_quest.brief.quest_brief";

  bool add_event() override;
  bool remove_event() override;

  // Hidden without a current quest row; else title ("{title}({complete})" when COMPLETE),
  // progress "{count}/{goal}" while in progress or complete with a goal of 1 or more, the button,
  // and the button's pointer exactly when COMPLETE. True when shown.
  bool refresh();
  // COMPLETE: take the reward; ING: the "QUEST_ING_NOTI" toast; READY: start the quest.
  void onProcessClick();
  void show();
  void hide();
  void set_visible_guide(bool in_visible);
  void onQuestRefresh() { refresh(); }
  void onMenuVisible(bool in_visible);

  void set_txt_progress(engine::ui::text* in_txt) { txt_progress_ = in_txt; }
  void set_txt_desc(engine::ui::text* in_txt) { txt_desc_ = in_txt; }
  void set_btn_process(btn_process* in_btn) { btn_process_ = in_btn; }
  void set_game_obj_guide(engine::game_object* in_obj) { game_obj_guide_ = in_obj; }
  engine::ui::text* txt_progress() const { return txt_progress_.get(); }
  engine::ui::text* txt_desc() const { return txt_desc_.get(); }
  btn_process* process() const { return btn_process_.get(); }
  engine::game_object* game_obj_guide() const { return game_obj_guide_.get(); }
  // The box itself: shown or hidden by refresh (the component sits on a parent that stays active
  // so it keeps hearing the events).
  engine::game_object* game_obj_box() const { return game_obj_box_.get(); }
  void set_game_obj_box(engine::game_object* in_obj) { game_obj_box_ = in_obj; }

  // The box as the HUD places it, under the parent at that position; null without a parent.
  static quest_brief* build(engine::game_object* in_parent, float in_x, float in_y);

 protected:
  void awake() override;

 private:
  engine::ref<engine::ui::text> txt_progress_;
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<btn_process> btn_process_;
  engine::ref<engine::game_object> game_obj_guide_;
  engine::ref<engine::game_object> game_obj_box_;
};

}  // namespace ns_quest::brief
