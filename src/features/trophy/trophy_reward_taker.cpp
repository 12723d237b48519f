#include "src/features/trophy/trophy_reward_taker.h"

#include "src/features/trophy/trophy_info_mgr.h"
#include "src/features/trophy/trophy_mgr.h"

namespace ns_trophy {

bool trophy_reward_taker::can_take(std::span<const grant> in_grants) const {
  // The copies of a trophy are held at the 64-bit limit: grants never refuse each other.
  for (const grant& g : in_grants) {
    if (g.value < 1 || !trophy_mgr::instance().get_data(g.index)) return false;
  }
  return true;
}

bool trophy_reward_taker::take(int in_index, std::int64_t in_value, const number*, bool in_is_save) {
  return trophy_info_mgr_my::instance().add_items(in_index, in_value, in_is_save, true);
}

std::string trophy_reward_taker::str_name(int in_index) const { return trophy_mgr::instance().str_name(in_index); }

engine::sprites::sprite_ptr trophy_reward_taker::get_pic(int in_index) const {
  return trophy_mgr::instance().get_pic(in_index);
}

}  // namespace ns_trophy
