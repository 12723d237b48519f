/*
 * Holds the chosen level and chapter and redraws the parts that depend on them. Level and chapter
 * choices arrive as stage_mgr events, while stage changes come straight from the counter. The
 * refresh order matters: the button label reads the stage out of the counter, so
 * refresh_stage_input has to run before refresh_btn_select.
 */
#include "src/model/battle/stage/ui/select/stage_select.h"

#include "src/services/app/sound/sound_helper.h"
#include "src/model/battle/stage/stage_enum.h"
#include "src/model/battle/stage/stage_info.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_stage::select {

void stage_select::set_widgets(const widgets& in_w) {
  level_ = in_w.level;
  chapter_ = in_w.chapter;
  stage_input_ = in_w.input;
  reward_ = in_w.reward;
  btn_select_ = in_w.btn_select;
}

void stage_select::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, level_.get(), "level");
  u.check_null(TAG, chapter_.get(), "chapter");
  u.check_null(TAG, stage_input_.get(), "stage_input");
  u.check_null(TAG, reward_.get(), "reward");
  u.check_null(TAG, btn_select_.get(), "btn_select");
  // This listener is added once here, not in add_event, and stays until the counter clears its
  // event in its own on_destroy.
  if (stage_input_) stage_input_->event_select.add(this, &stage_select::onLvSelect);
}

bool stage_select::add_event() {
  // When the base class refuses, nothing is subscribed; remove_event follows the same pattern.
  if (!popup::add_event()) return false;
  stage_mgr& rules = stage_mgr::instance();
  rules.event_level_select.add(this, &stage_select::onLevelSelect);
  rules.event_chapter_select.add(this, &stage_select::onChapterSelect);
  return true;
}

bool stage_select::remove_event() {
  if (!popup::remove_event()) return false;
  stage_mgr& rules = stage_mgr::instance();
  rules.event_level_select.remove(this, &stage_select::onLevelSelect);
  rules.event_chapter_select.remove(this, &stage_select::onChapterSelect);
  return true;
}

bool stage_select::set_info(const obj_list&) {
  const stage_info_mgr& place = stage_info_mgr::instance();
  select_lv_ = place.current_lv();
  select_chapter_ = place.current_chapter();
  refresh_level();
  refresh_chapter();
  refresh_reward();
  refresh_stage_input();
  refresh_btn_select();
  return true;
}

bool stage_select::refresh_level() {
  return level_ && level_->refresh(util_mgr::instance().make_obj_list(select_lv_));
}

bool stage_select::refresh_chapter() {
  return chapter_ && chapter_->refresh(util_mgr::instance().make_obj_list(select_lv_, select_chapter_));
}

bool stage_select::refresh_reward() {
  return reward_ && reward_->refresh(util_mgr::instance().make_obj_list(select_lv_, select_chapter_));
}

bool stage_select::refresh_stage_input() {
  if (!stage_input_) return false;
  const auto record = stage_info_mgr::instance().get_item(select_lv_);
  if (!record) return false;
  const util_mgr& u = util_mgr::instance();
  // The record holds the furthest chapter and stage of the level. With chapter 5 and stage 37,
  // chapter 6 hides the counter, chapter 5 offers 1 to 37 starting at 37, and chapter 4 offers the
  // full range starting at 1.
  if (select_chapter_ > record->chapter) {
    // Reset before hiding, because select_stage still reads a hidden counter and would otherwise
    // return the stage of the earlier chapter.
    stage_input_->set_info(1, 1, 1);
    u.set_visible_obj(&stage_input_->game_obj(), false);
    return false;
  }
  if (select_chapter_ == record->chapter) {
    stage_input_->set_info(1, record->stage, record->stage);
  } else {
    stage_input_->set_info(1, stage_enum::MAX_STAGE, 1);
  }
  u.set_visible_obj(&stage_input_->game_obj(), true);
  return true;
}

bool stage_select::refresh_btn_select() {
  if (!btn_select_) return false;
  const stage_mgr& rules = stage_mgr::instance();
  // The first pass fills {0} and leaves {1} in the text for the second.
  std::string text = lang_mgr::fill_placeholder("- {0} {1} -", 0, rules.str_lv_chapter(select_lv_, select_chapter_));
  btn_select_->set_text(lang_mgr::fill_placeholder(text, 1, rules.str_stage(select_stage())));
  return true;
}

int stage_select::select_stage() const { return stage_input_ ? stage_input_->count_current() : 1; }

void stage_select::onLevelSelect(int in_lv) {
  // Choosing the current level again is ignored, since going on would throw the chapter back to 1.
  if (did_click_ || !stage_info_mgr::instance().get_item(in_lv) || in_lv == select_lv_) return;
  select_lv_ = in_lv;
  select_chapter_ = 1;
  refresh_chapter();
  refresh_reward();
  refresh_stage_input();
  refresh_btn_select();
}

void stage_select::onChapterSelect(int in_chapter) {
  // Unlike a level, the same chapter may be chosen again, which puts the counter back to its
  // starting stage.
  if (in_chapter <= 0 || did_click_) return;
  select_chapter_ = in_chapter;
  refresh_reward();
  refresh_stage_input();
  refresh_btn_select();
}

// The argument is not needed, as the label reads the counter, which has stored the new value
// before raising the event.
void stage_select::onLvSelect(int) { refresh_btn_select(); }

void stage_select::onSelectClick() {
  if (did_click_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  if (stage_mgr::instance().select_stage(select_lv_, select_chapter_, select_stage())) hide(true);
}

}  // namespace ns_stage::select
