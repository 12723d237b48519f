// The two count-downs of the raid season, in unscaled time: to its opening
// (raid_nightcat_start_cooltime_info_mgr, timer RAID_NIGHTCAT_START_COOLTIME) and to its end
// (raid_nightcat_end_cooltime_info_mgr, RAID_NIGHTCAT_END_COOLTIME). Only the raid state answer
// starts and stops them. Each whole-second change raises raid_nightcat_mgr's start or end
// refresh event with the seconds left (-1 once stopped). Either one reaching 0 shows the
// loading notice and, after a random 1 to 5 s (one shared delay, DELAY_RAID_NIGHTCAT_ENABLE_GET_SEND,
// which a second completion restarts), asks for the raid state again. Plain process-wide managers,
// main thread only.
#pragma once

#include "src/services/game/cooltime_abstract.h"

namespace ns_raid_nightcat {

class raid_nightcat_mgr;

// What both count-downs do; each names its timer kind and the refresh event it raises.
class raid_nightcat_cooltime_abstract : public ns_cooltime::cooltime_abstract {
 public:
  void onComplete(kind in_timer_type) override;
  void onUpdate(kind, float) override {}
  void onUpdateSec(kind in_timer_type) override;

 protected:
  using dispatcher = bool (raid_nightcat_mgr::*)(int) const;
  raid_nightcat_cooltime_abstract(kind in_timer_type, dispatcher in_dispatch)
      : cooltime_abstract(in_timer_type, true), dispatch_(in_dispatch) {}

 private:
  dispatcher dispatch_;
};

class raid_nightcat_start_cooltime_info_mgr final : public raid_nightcat_cooltime_abstract {
 public:
  static constexpr const char* TAG = "ns_raid_nightcat.raid_nightcat_start_cooltime_info_mgr";
  static raid_nightcat_start_cooltime_info_mgr& instance();

 private:
  raid_nightcat_start_cooltime_info_mgr();
};

class raid_nightcat_end_cooltime_info_mgr final : public raid_nightcat_cooltime_abstract {
 public:
  static constexpr const char* TAG = "ns_raid_nightcat.raid_nightcat_end_cooltime_info_mgr";
  static raid_nightcat_end_cooltime_info_mgr& instance();

 private:
  raid_nightcat_end_cooltime_info_mgr();
};

// What a completion of either count-down does: the loading notice, then the shared random delay
// before the REFRESH state request.
bool begin_enable_get_delay();

}  // namespace ns_raid_nightcat
