/*
 * Fills the normal track's day grid and drives its countdown line. The first redraw builds the
 * list, later ones refresh its cells; each cell passes its row and picture name to a slot, which
 * reads the current day and taken flag from attendance_mgr at that moment. A take click goes out
 * through attendance_connect_mgr and leaves the cell itself unchanged.
 */
#include "src/features/attendance/ui/normal_page.h"

#include "src/features/attendance/attendance_connect_mgr.h"
#include "src/features/attendance/attendance_enum.h"
#include "src/features/attendance/attendance_mgr.h"
#include "src/features/attendance/ui/period_help.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/app/sound/sound_helper.h"
#include "src/services/game/game_info_mgr.h"

namespace ns_attendance::manage::normal {

bool item::refresh() {
  if (!data() || !slot_) return false;
  return slot_->set_info_normal(data()->attendance_data.get(), data()->sprite);
}

void item::onTakeClick() {
  if (!data() || game_info_mgr::instance().is_scrolling()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  attendance_connect_mgr::instance().take_normal();
}

std::string list::sprite_of(int in_pic_index) const {
  // With 3 pictures, 0 to 2 are valid; -1 or 3 gives an empty name, for which the slot hides its
  // image.
  if (in_pic_index < 0 || in_pic_index >= static_cast<int>(sprite_items.size())) return {};
  return sprite_items[static_cast<std::size_t>(in_pic_index)];
}

bool list::make_items() {
  if (!data_items()) return false;
  RecycleAll();
  const attendance_mgr& mgr = attendance_mgr::instance();
  for (int day = 1; day <= attendance_enum::MAX_DAY; ++day) {
    auto row = mgr.get_data_using_day(day);
    if (!row) continue;
    // Looked up before the row is moved into the item, since the pointer is null afterwards.
    const std::string sprite = sprite_of(row->pic_index());
    AddDataItem(std::make_shared<item_data>(std::move(row), sprite));
  }
  ViewUpdate(true);
  return true;
}

bool part_normal::redraw() {
  list* cells = list_.get();
  if (!cells) return false;
  if (!did_make_) {
    // A build refused because the list is not set up leaves the flag false, so the next redraw
    // tries again.
    did_make_ = cells->make_items();
  } else {
    cells->refresh(nullptr);
  }
  return true;
}

void part_normal::onResetTimeRefresh(float in_remain_sec) {
  if (!is_active_and_enabled()) return;
  engine::ui::text* txt = txt_help_.get();
  if (!txt) return;
  // The text is cut to whole seconds (1.9 becomes 1), so below 1.0 it would count 0.
  const bool show = in_remain_sec >= 1.0f && attendance_mgr::instance().did_receive_today_normal();
  if (show) txt->set_text(period_help(in_remain_sec));
  util_mgr::instance().set_visible_obj(txt, show);
}

}  // namespace ns_attendance::manage::normal
