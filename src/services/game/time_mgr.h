// ns_time::time_mgr: the duration texts of every screen that shows a remaining or elapsed time
// (clock form, localised long and brief forms, stopwatch form). It keeps no clock and no state;
// durations come in as whole seconds. Plain manager, main thread only.
#pragma once

#include <memory>
#include <string>

#include "src/framework/core/time_data.h"

namespace ns_time {

class time_mgr {
 public:
  static constexpr const char* TAG = "ns_time.time_mgr";
  static constexpr int SEC = 1;
  static constexpr int MIN = 60;
  static constexpr int HOUR = 3600;
  static constexpr int DAY = 86400;

  static time_mgr& instance();

  // Null below 1 second.
  std::shared_ptr<time_data> time_to_str(int in_sec) const;
  // Two digits for 0 to 9 ("07"), the plain number above, "" when negative.
  std::string num_to_str(int in_num) const;
  // "59" -> "00:59", "3725" -> "01:02:05", a day or more -> "1D 01:01:01".
  std::string time_to_str_num(int in_sec) const;
  // The clock form with the texts of DAY, HOUR, MIN and SEC after each part.
  std::string time_to_str_num2(int in_sec) const;
  // The largest unit, and the next one when it is not 0 (keys TIME_..._BRIEF2).
  std::string time_to_str_num_brief(int in_sec) const;
  // As time_to_str_num_brief with the keys DAY, HOUR, MIN, SEC.
  std::string time_to_str_num2_brief(int in_sec) const;
  // Seconds to two decimals with ":" for the point: 5.5 -> "05:50".
  std::string str_stopwatch(float in_sec) const;

 private:
  time_mgr() = default;
  std::string brief(int in_sec, const char* in_day, const char* in_hour, const char* in_min,
                    const char* in_sec_key) const;
};

}  // namespace ns_time
