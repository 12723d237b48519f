#include "src/features/mission/daily/mission_daily_mgr.h"

#include "src/features/mission/daily/local_data.h"

namespace ns_mission::daily {

mission_daily_mgr& mission_daily_mgr::instance() {
  static mission_daily_mgr mgr;
  return mgr;
}

std::shared_ptr<mission_daily_data> mission_daily_mgr::get_data(mission_daily_enum::index in_index) const {
  return local_data::instance().get_data_using_index(static_cast<int>(in_index));
}

}  // namespace ns_mission::daily
