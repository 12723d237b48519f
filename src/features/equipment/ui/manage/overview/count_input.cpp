/*
 * Holds a count inside a range, mirrors it in a text and reports it to listeners. The four click
 * handlers all go through set_count_current, which stores, clamps, redraws and then raises
 * event_select. set_info ends before that last step, so a caller changing the range reads
 * count_current itself.
 */
#include "src/features/equipment/ui/manage/overview/count_input.h"


#include "src/services/app/sound/sound_helper.h"
#include "src/framework/core/util_mgr.h"

namespace ns_equipment::manage::overview {

bool count_input::set_info(std::int64_t in_min, std::int64_t in_max) {
  if (in_max < in_min || in_min < 0 || in_max < 0) return false;
  count_min_ = in_min;
  count_max_ = in_max;
  // Both bounds must be stored before this clamp reads them: a count of 7 under a new range of 1
  // to 5 becomes 5.
  check_exception();
  refresh_text();
  return true;
}

void count_input::check_exception() {
  count_current_ = util_mgr::instance().find_value(count_current_, count_min_, count_max_);
}

void count_input::set_count_current(std::int64_t in_value) {
  count_current_ = in_value;
  check_exception();
  refresh_text();
  dispatch_select();
}

void count_input::onMinClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_count_current(count_min_);
}

void count_input::onMaxClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_count_current(count_max_);
}

void count_input::onSubClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  // No bound check is needed here, as the setter clamps: at minimum 1 the 0 goes back to 1, and
  // the event is still raised.
  set_count_current(count_current_ - 1);
}

void count_input::onAddClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_count_current(count_current_ + 1);
}

bool count_input::dispatch_select() { return event_select.raise(count_current_); }

void count_input::refresh_text() { util_mgr::instance().set_text(txt_count_.get(), util_mgr::instance().str_num(count_current_), ""); }

}  // namespace ns_equipment::manage::overview
