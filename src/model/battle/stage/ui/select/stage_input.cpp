/*
 * Keeps a stage number within a range and shows it as text. The minus and plus buttons go through
 * set_count_current, which stores, clamps, redraws and then tells the listeners, so a listener
 * that reads count_current sees the final value.
 */
#include "src/model/battle/stage/ui/select/stage_input.h"

#include "src/services/app/sound/sound_helper.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_stage::select {

void stage_input::init() {
  const util_mgr& u = util_mgr::instance();
  u.check_null(TAG, txt_.get(), "txt");
  u.check_null(TAG, btn_sub_.get(), "btn_sub");
  u.check_null(TAG, btn_add_.get(), "btn_add");
  if (btn_sub_) btn_sub_->event_touch.add(this, &stage_input::onSubClick);
  if (btn_add_) btn_add_->event_touch.add(this, &stage_input::onAddClick);
}

// Removes the same handlers that init added, so a button that outlives this component cannot call
// into it.
void stage_input::on_destroy() {
  event_select.clear();
  if (btn_sub_) btn_sub_->event_touch.remove(this, &stage_input::onSubClick);
  if (btn_add_) btn_add_->event_touch.remove(this, &stage_input::onAddClick);
}

bool stage_input::set_info(int in_min, int in_max, int in_current) {
  if (in_max < in_min || in_min < 0 || in_max < 0) return false;
  count_min_ = in_min;
  count_max_ = in_max;
  count_current_ = in_current;
  check_exception();
  set_text();
  return true;
}

void stage_input::set_count_current(int in_value) {
  count_current_ = in_value;
  check_exception();
  set_text();
  dispatch_select();
}

bool stage_input::check_exception() {
  // With a range of 1 to 100, plus at 100 stores 101 and this brings it back to 100. Before
  // set_info the bounds are both -1, so a write ends at -1.
  count_current_ = util_mgr::instance().find_value(count_current_, count_min_, count_max_);
  return true;
}

bool stage_input::set_text() {
  return util_mgr::instance().set_text(txt_.get(), ns_stage::stage_mgr::instance().str_stage(count_current_), "");
}

void stage_input::onSubClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_count_current(count_current_ - 1);
}

void stage_input::onAddClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_count_current(count_current_ + 1);
}

}  // namespace ns_stage::select
