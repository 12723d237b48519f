/*
 * Holds the two reward tables, filled row by row through add_item and put in rank order by a
 * separate sort. Adding does not sort, so the sort has to run after the last row for readers to
 * find the bands in order.
 */
#include "src/features/raid/nightcat/standard_data_mgr.h"

#include <algorithm>

namespace ns_raid_nightcat {

standard_data_mgr& standard_data_mgr::instance() {
  static standard_data_mgr mgr;
  return mgr;
}

bool standard_data_mgr::add_item(reward_type in_type, int in_rank, const ns_reward::reward_data* in_reward) {
  if (in_rank <= 0 || !in_reward || !in_reward->is_valid()) return false;
  list* target = nullptr;
  if (in_type == reward_type::SUCC) target = &items_reward_succ_;
  if (in_type == reward_type::FAIL) target = &items_reward_fail_;
  if (!target) return false;
  // The row holds its own copy of the reward, so the caller's object may go away afterwards.
  target->push_back(std::make_shared<standard_data_reward>(standard_data_reward{in_type, in_rank, *in_reward}));
  return true;
}

const standard_data_mgr::list* standard_data_mgr::get_items(reward_type in_type) const {
  if (in_type == reward_type::SUCC) return &items_reward_succ_;
  if (in_type == reward_type::FAIL) return &items_reward_fail_;
  return nullptr;
}

bool standard_data_mgr::sort_item_reward_internal(list* io_list) {
  if (!io_list) return false;
  // Stable, so rows of equal rank keep the order they were added in. A null row never compares as
  // less, not even against another null, which keeps the ordering valid for the sort.
  std::stable_sort(io_list->begin(), io_list->end(), [](const row_ptr& a, const row_ptr& b) {
    if (!a) return false;
    if (!b) return true;
    return a->rank < b->rank;
  });
  return true;
}

void standard_data_mgr::init() {
  items_reward_succ_.clear();
  items_reward_fail_.clear();
}

}  // namespace ns_raid_nightcat
