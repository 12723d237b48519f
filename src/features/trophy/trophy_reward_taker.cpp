#include "src/features/trophy/trophy_reward_taker.h"

#include "src/features/trophy/trophy_info_mgr.h"
#include "src/features/trophy/trophy_mgr.h"

namespace ns_trophy {

bool trophy_reward_taker::can_take(int in_index, std::int64_t in_value, const number*) const {
  return in_value >= 1 && trophy_mgr::instance().get_data(in_index) != nullptr;
}

bool trophy_reward_taker::take(int in_index, std::int64_t in_value, const number*, bool in_is_save) {
  return trophy_info_mgr_my::instance().add_items(in_index, in_value, in_is_save, true);
}

}  // namespace ns_trophy
