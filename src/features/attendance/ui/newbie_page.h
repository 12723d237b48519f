// ns_attendance::manage::newbie: the newbie track's page of the attendance popup: a fixed set of
// day items placed in the template, item i showing day i + 1 of "data/attendance_newbie" (an item
// without a row stays as the template made it; days beyond the items are not shown), and the
// newbie help with the time to the next day once today's reward is taken.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "src/features/attendance/attendance_data.h"
#include "src/features/attendance/ui/slot.h"
#include "src/features/attendance/ui/track_page.h"

namespace ns_attendance::manage::newbie {

class item : public engine::component {
 public:
  static constexpr const char* TAG = "ns_attendance.manage.newbie.item";

  // With a row: the newbie take (the contents gate and its notice are the take's).
  void onClick();
  // The row on the slot; false without a row or slot.
  bool refresh();

  void set_slot(manage::slot* in_slot) { slot_ = in_slot; }
  manage::slot* get_slot() const { return slot_.get(); }
  void set_data(std::shared_ptr<ns_attendance::attendance_data> in_row, std::string in_sprite) {
    attendance_data_ = std::move(in_row);
    sprite_ = std::move(in_sprite);
  }
  const std::shared_ptr<ns_attendance::attendance_data>& attendance_data() const { return attendance_data_; }

 private:
  engine::ref<manage::slot> slot_;
  std::shared_ptr<ns_attendance::attendance_data> attendance_data_;
  std::string sprite_;
};

class list : public engine::component {
 public:
  static constexpr const char* TAG = "ns_attendance.manage.newbie.list";

  // Item i gets day i + 1's row and its picture; an item whose day has no row keeps none.
  void set_items();
  // Every item with a row redrawn.
  void refresh();

  std::vector<engine::ref<item>> items;
  std::vector<std::string> sprite_items;

 protected:
  void start() override;

 private:
  bool did_set_ = false;
};

class part_newbie : public track_page_of<list> {
 public:
  static constexpr const char* TAG = "ns_attendance.manage.newbie.part_newbie";

  // The newbie help, with the time to the next day from one second on when nothing is to take.
  void onResetTimeRefresh(float in_remain_sec) override;

 protected:
  // Every item with a row redrawn.
  bool redraw() override;
};

}  // namespace ns_attendance::manage::newbie
