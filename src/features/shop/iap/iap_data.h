// ns_shop::iap::iap_data: one catalogue product: its id, display name and price text, category
// and store type, purchase limit, the mileage its grant adds, the rewards it grants and the
// further rewards shown with it (only the period products have any).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/features/shop/iap/iap_enum.h"
#include "src/model/player/reward_data.h"

namespace ns_shop::iap {

class iap_data {
 public:
  static constexpr const char* TAG = "ns_shop.iap.iap_data";
  using reward_list = std::vector<std::shared_ptr<ns_reward::reward_data>>;

  iap_data() = default;
  iap_data(std::string in_product_id, std::string in_title, std::string in_cost, iap_enum::category in_category,
           iap_enum::product_type in_product_type, int in_buy_count, int in_mileage)
      : product_id_(std::move(in_product_id)),
        title_(std::move(in_title)),
        cost_(std::move(in_cost)),
        category_(in_category),
        product_type_(in_product_type),
        buy_count_(in_buy_count),
        mileage_(in_mileage) {}

  const std::string& product_id() const { return product_id_; }
  const std::string& title() const { return title_; }
  void set_title(std::string in_value) { title_ = std::move(in_value); }
  const std::string& cost() const { return cost_; }
  void set_cost(std::string in_value) { cost_ = std::move(in_value); }
  iap_enum::category category() const { return category_; }
  iap_enum::product_type product_type() const { return product_type_; }
  // 1 or -1 (unlimited); ownership, not this, gates the single products.
  int buy_count() const { return buy_count_; }
  int mileage() const { return mileage_; }
  const reward_list& reward_items() const { return reward_items_; }
  const reward_list& direct_reward_items() const { return direct_reward_items_; }

  // Appends a reward; refused (false) for a null one, one of type NONE and one without a
  // positive amount.
  bool add_reward(std::shared_ptr<ns_reward::reward_data> in_reward);
  bool add_direct_reward(std::shared_ptr<ns_reward::reward_data> in_reward);
  // The i-th reward; null outside the list.
  std::shared_ptr<ns_reward::reward_data> get_reward(int in_index) const;

  // A reward that a product may carry: set, typed and with a positive amount.
  static bool is_reward_valid(const ns_reward::reward_data* in_reward) { return in_reward && in_reward->is_valid(); }

 private:
  std::string product_id_;
  std::string title_;
  std::string cost_;
  iap_enum::category category_ = iap_enum::category::NONE;
  iap_enum::product_type product_type_ = iap_enum::product_type::CONSUMABLE;
  int buy_count_ = -1;
  int mileage_ = -1;
  reward_list reward_items_;
  reward_list direct_reward_items_;
};

}  // namespace ns_shop::iap
