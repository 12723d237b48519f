#include "src/features/shop/iap/iap_data.h"

namespace ns_shop::iap {

bool iap_data::add_reward(std::shared_ptr<ns_reward::reward_data> in_reward) {
  if (!is_reward_valid(in_reward.get())) return false;
  reward_items_.push_back(std::move(in_reward));
  return true;
}

bool iap_data::add_direct_reward(std::shared_ptr<ns_reward::reward_data> in_reward) {
  if (!is_reward_valid(in_reward.get())) return false;
  direct_reward_items_.push_back(std::move(in_reward));
  return true;
}

std::shared_ptr<ns_reward::reward_data> iap_data::get_reward(int in_index) const {
  if (in_index < 0 || in_index >= static_cast<int>(reward_items_.size())) return nullptr;
  return reward_items_[static_cast<std::size_t>(in_index)];
}

}  // namespace ns_shop::iap
