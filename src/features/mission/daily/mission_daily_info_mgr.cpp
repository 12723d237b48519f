#include "src/features/mission/daily/mission_daily_info_mgr.h"

#include "src/features/mission/daily/mission_daily_mgr.h"

namespace ns_mission::daily {

mission_daily_info_mgr& mission_daily_info_mgr::instance() {
  static mission_daily_info_mgr mgr;
  return mgr;
}

bool mission_daily_info_mgr::add_value(mission_daily_enum::index in_index, int in_value) {
  if (in_value <= 0 || !items_ || in_index == mission_daily_enum::index::NONE) return false;
  const std::shared_ptr<mission_daily_data> row = mission_daily_mgr::instance().get_data(in_index);
  if (!row) return false;
  std::shared_ptr<mission_daily_info> info = items_->get_item(in_index);
  if (!info) {
    info = std::make_shared<mission_daily_info>();
    info->index = in_index;
    items_->add(in_index, info);
  }
  if (info->is_receive_reward || info->progress_value >= row->complete_value()) return false;
  info->progress_value += in_value;
  mission_daily_mgr::instance().dispatch_refresh(in_index);
  return true;
}

std::shared_ptr<mission_daily_info> mission_daily_info_mgr::get_item(mission_daily_enum::index in_index) const {
  return items_ ? items_->get_item(in_index) : nullptr;
}

int mission_daily_info_mgr::take_enable_count() const {
  if (!items_) return 0;
  int n = 0;
  for (mission_daily_enum::index key : items_->index_list()) {
    const std::shared_ptr<mission_daily_info> info = items_->get_item(key);
    if (!info || info->is_receive_reward) continue;
    const std::shared_ptr<mission_daily_data> row = mission_daily_mgr::instance().get_data(key);
    if (row && info->progress_value >= row->complete_value()) ++n;
  }
  return n;
}

}  // namespace ns_mission::daily
