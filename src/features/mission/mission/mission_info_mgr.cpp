#include "src/features/mission/mission/mission_info_mgr.h"

namespace ns_mission::mission {

mission_info_mgr& mission_info_mgr::instance() {
  static mission_info_mgr mgr;
  return mgr;
}

bool mission_info_mgr::update_value(mission_enum::index in_index, int in_value) {
  if (in_index == mission_enum::index::NONE || in_value <= 0) return false;
  std::int64_t sum = 0;
  if (__builtin_add_overflow(get_value(in_index), std::int64_t{in_value}, &sum)) sum = INT64_MAX;
  items_.add(static_cast<int>(in_index), sum);
  return true;
}

std::int64_t mission_info_mgr::get_value(mission_enum::index in_index) const {
  const std::int64_t* value = items_.find(static_cast<int>(in_index));
  return value ? *value : 0;
}

}  // namespace ns_mission::mission
