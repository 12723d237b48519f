// ns_attendance::manage::normal: the normal track's page of the attendance popup: a grid of the
// days 1 to MAX_DAY that have a row in "data/attendance" (a day without one is left out), each
// with its picture, and the time to the next day once today's reward is taken.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "src/features/attendance/attendance_data.h"
#include "src/features/attendance/ui/slot.h"
#include "src/features/attendance/ui/track_page.h"
#include "src/framework/list_view/list_view_controller_ui_hv.h"
#include "src/framework/list_view/list_view_item.h"
#include "src/framework/list_view/list_view_item_inspector_data.h"

namespace ns_attendance::manage::normal {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  item_data(std::shared_ptr<ns_attendance::attendance_data> in_row, std::string in_sprite)
      : attendance_data(std::move(in_row)), sprite(std::move(in_sprite)) {}
  std::shared_ptr<ns_attendance::attendance_data> attendance_data;
  std::string sprite;  // empty: no picture
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr const char* TAG = "ns_attendance.manage.normal.item";

  // The day on its slot; false without data.
  bool refresh() override;
  // Only with data and while no list scrolls: the click sound and the take.
  void onTakeClick();

  void set_slot(manage::slot* in_slot) { slot_ = in_slot; }
  manage::slot* get_slot() const { return slot_.get(); }

 private:
  engine::ref<manage::slot> slot_;
};

class list : public ListView::ListViewControllerUI_HV<item_data, item> {
 public:
  static constexpr const char* TAG = "ns_attendance.manage.normal.list";

  // Recycles every cell, then one per day with a row, in day order; false before the list is
  // set up.
  bool make_items();
  // The picture of a row's pic_index; empty outside the list.
  std::string sprite_of(int in_pic_index) const;

  std::vector<std::string> sprite_items;
};

class part_normal : public track_page_of<list> {
 public:
  static constexpr const char* TAG = "ns_attendance.manage.normal.part_normal";

  // From one second on and with nothing to take: the time to the next day; hidden otherwise.
  void onResetTimeRefresh(float in_remain_sec) override;

 protected:
  // Builds the list the first time, redraws its cells later.
  bool redraw() override;

 private:
  bool did_make_ = false;
};

}  // namespace ns_attendance::manage::normal
