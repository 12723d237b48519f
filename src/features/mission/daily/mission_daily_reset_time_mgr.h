// ns_mission::daily::mission_daily_reset_time_mgr: the countdown to the next daily-mission reset
// (timer RESET_COOLTIME_MISSION_DAILY, real time). Each whole second raises the daily missions'
// reset-time refresh. The daily missions' server answer sets and starts it; at its end the request
// goes out again. Plain process-wide manager, main thread.
#pragma once

#include "src/services/game/cooltime_abstract.h"

namespace ns_mission::daily {

class mission_daily_reset_time_mgr : public ns_cooltime::cooltime_abstract {
 public:
  static constexpr const char* TAG = "ns_mission.daily.mission_daily_reset_time_mgr";

  static mission_daily_reset_time_mgr& instance();

  void onComplete(kind) override;
  void onUpdate(kind, float) override {}
  void onUpdateSec(kind) override;

 private:
  mission_daily_reset_time_mgr();
};

}  // namespace ns_mission::daily
