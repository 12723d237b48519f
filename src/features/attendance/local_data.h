// ns_attendance::local_data and local_newbie_data: the attendance tables "data/attendance" (the
// normal track) and "data/attendance_newbie", rows keyed by their position. Every record becomes
// a row; a row outside the days or with an invalid reward is only logged. Lazy process-wide
// singletons, main thread only.
#pragma once

#include <memory>

#include "src/features/attendance/attendance_data.h"
#include "src/features/attendance/json_data.h"
#include "src/framework/core/local_data_abstract.h"

namespace ns_attendance {

class attendance_table : public local_json_data::local_data_abstract<attendance_data, json_data> {
 public:
  // Null for a null record.
  data_ptr make_data(const json_ptr& in_data) override;
  // The first row in table order whose day is in_day; null for a day below 1 or without a row.
  data_ptr get_data_using_day(int in_day) const;

 protected:
  using local_data_abstract::local_data_abstract;
};

class local_data : public attendance_table {
 public:
  static constexpr const char* TAG = "ns_attendance.local_data";
  static local_data& instance();

 private:
  local_data() : attendance_table("attendance data", "data/attendance") {}
};

class local_newbie_data : public attendance_table {
 public:
  static constexpr const char* TAG = "ns_attendance.local_newbie_data";
  static local_newbie_data& instance();

 private:
  local_newbie_data() : attendance_table("attendance_newbie data", "data/attendance_newbie") {}
};

}  // namespace ns_attendance
