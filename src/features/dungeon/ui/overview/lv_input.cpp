/*
 * Keeps a dungeon level inside a range, displays it and reports changes. A touch goes through step
 * to set_count_current, which stores, clamps, writes the text and only then raises the event, so
 * listeners get the value already shown. set_info sets the range first and stays silent.
 */
#include "src/features/dungeon/ui/overview/lv_input.h"

#include <algorithm>

#include "src/features/dungeon/dungeon_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/lang_mgr.h"

namespace ns_dungeon::overview {

bool lv_input::set_info(dungeon_enum::index in_dungeon_index, int in_count_min, int in_count_max,
                        int in_count_current) {
  // Equal bounds pass, giving a range of one level.
  if (in_count_max < in_count_min || in_count_min < 0 || in_count_max < 0) return false;
  dungeon_index_ = in_dungeon_index;
  count_min_ = in_count_min;
  count_max_ = in_count_max;
  count_current_ = in_count_current;
  check_exception();
  set_text();
  return true;
}

void lv_input::set_count_current(int in_count) {
  count_current_ = in_count;
  check_exception();
  set_text();
  dispatch_select();
}

bool lv_input::dispatch_select() {
  return event_select.raise(count_current_);
}

bool lv_input::check_exception() {
  // With a range of 1 to 5, a step up from 5 stores 6 and comes back to 5. The inner max keeps the
  // upper bound from falling below the lower, for which std::clamp is undefined.
  count_current_ = std::clamp(count_current_, count_min_, std::max(count_min_, count_max_));
  return true;
}

bool lv_input::set_text() {
  engine::ui::text* txt = txt_.get();
  if (!txt) return false;
  const dungeon_mgr& mgr = dungeon_mgr::instance();
  const std::string text =
      lang_mgr::fill_placeholders("{0} {1}", {mgr.str_name(dungeon_index_), mgr.str_lv(count_current_)});
  txt->set_text(str_color_.empty() ? text : util_mgr::instance().str_color(text, str_color_));
  return true;
}

void lv_input::step(int in_delta) {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_count_current(count_current_ + in_delta);
}

void lv_input::set_widgets(engine::ui::text* in_txt, btn_continuity* in_sub, btn_continuity* in_add) {
  txt_ = in_txt;
  btn_sub_ = in_sub;
  btn_add_ = in_add;
  if (in_sub) in_sub->event_touch.add(this, &lv_input::onSubTouch);
  if (in_add) in_add->event_touch.add(this, &lv_input::onAddTouch);
}

void lv_input::on_destroy() { event_select.clear(); }

}  // namespace ns_dungeon::overview
