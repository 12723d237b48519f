// ns_attendance::attendance_listener: what attendance hears from the hub: on entering the game
// scene the attendance state is asked for (automatically: only once the quest ATTENDANCE_VIEW is
// completed). Subscribed by the registrar; lives for the process. Main thread only.
#pragma once

#include "src/framework/core/subscription.h"

namespace ns_attendance {

class attendance_listener final : public ns_custom::callback::ProcessListener<attendance_listener> {
 public:
  static constexpr const char* TAG = "ns_attendance.attendance_listener";

  void onGameSceneRefresh(bool in_is_init);

 private:
  friend class ProcessListener<attendance_listener>;
  attendance_listener() = default;
  void hook(bool in_add);
};

}  // namespace ns_attendance
