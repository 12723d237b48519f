// ns_attendance::attendance_reset_time_mgr: the countdown to the next attendance day (timer
// RESET_COOLTIME_ATTENDANCE, real time). The refresh answer sets and starts it; each whole second
// raises the attendance reset-time refresh, and at its end the state is asked for again. Every
// scene change stops it. Plain process-wide manager, main thread only.
#pragma once

#include "src/services/game/cooltime_abstract.h"

namespace ns_attendance {

class attendance_reset_time_mgr : public ns_cooltime::cooltime_abstract {
 public:
  static constexpr const char* TAG = "ns_attendance.attendance_reset_time_mgr";

  static attendance_reset_time_mgr& instance();

  void onComplete(kind) override;
  void onUpdate(kind, float) override {}
  void onUpdateSec(kind) override;

 private:
  attendance_reset_time_mgr();
};

}  // namespace ns_attendance
