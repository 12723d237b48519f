// ns_attendance::attendance_enum: the attendance constants: the normal track's last day.
#pragma once

namespace ns_attendance {

struct attendance_enum {
  static constexpr int MAX_DAY = 20;
};

}  // namespace ns_attendance
