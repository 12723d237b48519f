// ns_attendance::attendance_data: one loaded row of either attendance table: its day, the day's
// reward and the index of its picture in the popup list's pictures.
#pragma once

#include "src/features/attendance/json_data.h"
#include "src/model/player/reward_data.h"

namespace ns_attendance {

class attendance_data {
 public:
  static constexpr const char* TAG = "ns_attendance.attendance_data";

  int day() const { return day_; }
  const ns_reward::reward_data& reward_data() const { return reward_data_; }
  int pic_index() const { return pic_index_; }

  void load(const json_data& in_data);
  // True when the day lies outside 1 to MAX_DAY or the reward is not valid.
  bool check_exception() const;

 private:
  int day_ = -1;
  ns_reward::reward_data reward_data_;
  int pic_index_ = -1;
};

}  // namespace ns_attendance
