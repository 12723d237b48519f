// ns_attendance::manage::attendance_manage: the popup ATTENDANCE_MANAGE, both attendance tracks
// on two tabs ("item_normal", "item_newbie" under "contents" / "tab") with the pages
// "part_normal" and "part_newbie" under "contents". Opened with manage_params: the tab, and
// whether a refresh answer opened it (else it asks the server for the state). tab_alarm_normal
// and tab_alarm_newbie are the tabs' red dots, shown while the track has a reward to take.
#pragma once

#include <memory>

#include "src/features/attendance/attendance_manage_params.h"
#include "src/framework/widget/alarm.h"
#include "src/framework/widget/part_base.h"
#include "src/services/app/popup/popup.h"

namespace ns_attendance::manage {

class attendance_manage : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_attendance.manage.attendance_manage";
  using type = manage_type;
  using params = manage_params;

  // The tab selected and its page drawn, the quest's count of a view, and without
  // is_from_server a fresh state request. False without the parameters.
  bool set_info(const obj_list& in_obj_list) override;
  void dispose() override;

  // A tab's click: ignored while the click guard is set; else the click sound and set_part.
  void onClickTab(type in_type);
  // The tab selected and its page refreshed.
  bool set_part(type in_type);
  part_base<type>* part() const { return part_base_.get(); }
  // A refresh answer opened it (not the player).
  bool is_from_server() const { return is_from_server_; }

 protected:
  void init() override;

 private:
  bool init_tab();
  bool init_part();

  std::unique_ptr<part_base<type>> part_base_;
  bool is_from_server_ = false;
};

// A tab's red dot, redrawn on every attendance refresh.
class tab_alarm_track : public alarm {
 public:
  bool add_event() override;
  bool remove_event() override;

 private:
  void onRefresh() { refresh(); }
};

class tab_alarm_normal : public tab_alarm_track {
 public:
  static constexpr const char* TAG = "ns_attendance.manage.tab_alarm_normal";
  int alarm_count() const override;
};

class tab_alarm_newbie : public tab_alarm_track {
 public:
  static constexpr const char* TAG = "ns_attendance.manage.tab_alarm_newbie";
  int alarm_count() const override;
};

}  // namespace ns_attendance::manage
