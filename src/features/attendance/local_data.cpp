#include "src/features/attendance/local_data.h"

#include <string>

#include "src/framework/core/local_data_load.h"
#include "src/framework/core/log_mgr.h"

// The tables' file reading, built here only.
template class local_json_data::local_data_abstract<ns_attendance::attendance_data, ns_attendance::json_data>;

namespace ns_attendance {

attendance_table::data_ptr attendance_table::make_data(const json_ptr& in_data) {
  if (!in_data) return nullptr;
  auto row = std::make_shared<attendance_data>();
  row->load(*in_data);
  if (row->check_exception()) {
    log_mgr::instance().log(tag(), "row outside the days or with an invalid reward: day " + std::to_string(row->day()));
  }
  return row;
}

attendance_table::data_ptr attendance_table::get_data_using_day(int in_day) const {
  const std::vector<int>* keys = index_list();
  if (in_day < 1 || !keys) return nullptr;
  for (int k : *keys) {
    data_ptr row = get_data_using_index(k);
    if (row && row->day() == in_day) return row;
  }
  return nullptr;
}

local_data& local_data::instance() {
  static local_data table;
  return table;
}

local_newbie_data& local_newbie_data::instance() {
  static local_newbie_data table;
  return table;
}

}  // namespace ns_attendance
