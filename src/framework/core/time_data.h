// ns_time::time_data: a duration split into days, hours, minutes and seconds; every part is -1
// until set. Made by time_mgr::time_to_str.
#pragma once

namespace ns_time {

class time_data {
 public:
  static constexpr const char* TAG = "ns_time.time_data";

  time_data() = default;
  time_data(int in_day, int in_hour, int in_min, int in_sec)
      : day_(in_day), hour_(in_hour), min_(in_min), sec_(in_sec) {}

  int day() const { return day_; }
  void set_day(int v) { day_ = v; }
  int hour() const { return hour_; }
  void set_hour(int v) { hour_ = v; }
  int min() const { return min_; }
  void set_min(int v) { min_ = v; }
  int sec() const { return sec_; }
  void set_sec(int v) { sec_ = v; }

 private:
  int day_ = -1;
  int hour_ = -1;
  int min_ = -1;
  int sec_ = -1;
};

}  // namespace ns_time
