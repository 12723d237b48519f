// ns_shop::iap::iap_data: one catalogue product: its id, title, price text, category, kind,
// purchase limit, the mileage its grant adds, the rewards it grants and the further rewards shown
// with it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/features/shop/iap/iap_enum.h"
#include "src/model/player/reward_data.h"

namespace ns_shop::iap {

struct iap_data {
  using reward_ptr = std::shared_ptr<ns_reward::reward_data>;

  std::string product_id;
  std::string title;
  std::string cost;
  iap_enum::category category = iap_enum::category::NONE;
  iap_enum::product_type product_type = iap_enum::product_type::CONSUMABLE;
  int buy_count = -1;
  int mileage = -1;
  std::vector<reward_ptr> reward_items;
  std::vector<reward_ptr> direct_reward_items;

  // Refused for null, a NONE type or an amount that is not positive.
  bool add_reward(const reward_ptr& in_reward) { return add_to(reward_items, in_reward); }
  bool add_direct_reward(const reward_ptr& in_reward) { return add_to(direct_reward_items, in_reward); }
  // Null outside the list.
  reward_ptr get_reward(int in_index) const {
    return in_index >= 0 && in_index < static_cast<int>(reward_items.size()) ? reward_items[in_index] : nullptr;
  }

 private:
  static bool add_to(std::vector<reward_ptr>& io_list, const reward_ptr& in_reward) {
    if (!in_reward || !in_reward->is_valid()) return false;
    io_list.push_back(in_reward);
    return true;
  }
};

}  // namespace ns_shop::iap
