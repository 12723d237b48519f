#include "src/features/attendance/ui/newbie_page.h"

#include "src/features/attendance/attendance_connect_mgr.h"
#include "src/features/attendance/attendance_mgr.h"
#include "src/features/attendance/ui/period_help.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/game/lang_mgr.h"

namespace ns_attendance::manage::newbie {

void item::onClick() {
  if (!attendance_data_) return;
  attendance_connect_mgr::instance().take_newbie();
}

bool item::refresh() {
  if (!attendance_data_ || !slot_) return false;
  return slot_->set_info_newbie(attendance_data_.get(), sprite_);
}

void list::start() {
  const util_mgr& u = util_mgr::instance();
  for (const engine::ref<item>& i : items) u.check_null(TAG, i.get(), "items");
  set_items();
}

void list::set_items() {
  const attendance_mgr& mgr = attendance_mgr::instance();
  for (std::size_t i = 0; i < items.size(); ++i) {
    item* day_item = items[i].get();
    if (!day_item) continue;
    auto row = mgr.get_data_newbie_using_day(static_cast<int>(i) + 1);
    std::string sprite;
    if (row && row->pic_index() >= 0 && row->pic_index() < static_cast<int>(sprite_items.size())) {
      sprite = sprite_items[static_cast<std::size_t>(row->pic_index())];
    }
    day_item->set_data(std::move(row), std::move(sprite));
  }
  did_set_ = true;
}

void list::refresh() {
  if (!did_set_) set_items();
  for (const engine::ref<item>& i : items) {
    if (item* day_item = i.get()) day_item->refresh();
  }
}

bool part_newbie::redraw() {
  list* days = list_.get();
  if (!days) return false;
  days->refresh();
  return true;
}

void part_newbie::onResetTimeRefresh(float in_remain_sec) {
  if (!is_active_and_enabled()) return;
  engine::ui::text* txt = txt_help_.get();
  if (!txt) return;
  std::string text = lang_mgr::instance().get_text("ATTENDNACE_NEWBIE_HELP");
  if (in_remain_sec >= 1.0f && attendance_mgr::instance().did_receive_today_newbie()) {
    text = lang_mgr::fill_placeholders("{0}\n{1}", {text, period_help(in_remain_sec)});
  }
  txt->set_text(text);
  util_mgr::instance().set_visible_obj(txt, true);
}

}  // namespace ns_attendance::manage::newbie
