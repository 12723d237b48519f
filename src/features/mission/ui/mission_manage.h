// ns_mission::manage::mission_manage: the popup MISSION_MANAGE, the daily and the repeatable
// missions on two tabs (MISSION_DAILY, MISSION) under "contents" / "tab", with the pages
// "part_mission_daily" and "part_mission" under "contents". It opens on MISSION when no daily
// reward but a repeatable one is takeable, else on MISSION_DAILY; it reads no parameters. Closing
// it stops the daily reset countdown. tab_alarm_mission and tab_alarm_mission_daily are the
// tabs' red dots, shown while the tab has a reward to take.
#pragma once

#include <memory>

#include "src/features/mission/daily/mission_daily_enum.h"
#include "src/features/mission/mission/mission_enum.h"
#include "src/framework/widget/alarm.h"
#include "src/framework/widget/part_base.h"
#include "src/services/app/popup/popup.h"

namespace ns_mission::manage {

class mission_manage : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_mission.manage.mission_manage";
  enum class type : int { NONE = -1, MISSION_DAILY = 0, MISSION = 1 };

  // The opening tab, the current page drawn, and the quest's count of a mission view.
  bool set_info(const obj_list& in_obj_list) override;
  bool hide(bool in_use_tween) override;
  void dispose() override;

  // The tab the popup opens on.
  static type opening_tab();
  // A tab's click: ignored once the popup began to close; else the click sound and set_part.
  void onClickTab(type in_type);
  // The tab current (its page kept as drawn) and the current page refreshed.
  bool set_part(type in_type);
  part_base<type>* part() const { return part_base_.get(); }

 protected:
  void init() override;

 private:
  bool init_tab();
  bool init_part();

  std::unique_ptr<part_base<type>> part_base_;
};

class tab_alarm_mission : public alarm {
 public:
  static constexpr const char* TAG = "ns_mission.manage.tab_alarm_mission";

  bool add_event() override;
  bool remove_event() override;
  int alarm_count() const override;

 private:
  void onRefresh(ns_mission::mission::mission_enum::index) { refresh(); }
};

class tab_alarm_mission_daily : public alarm {
 public:
  static constexpr const char* TAG = "ns_mission.manage.tab_alarm_mission_daily";

  bool add_event() override;
  bool remove_event() override;
  int alarm_count() const override;

 private:
  void onRefresh(ns_mission::daily::mission_daily_enum::index) { refresh(); }
};

}  // namespace ns_mission::manage
