// ns_shop::iap::iap_info: how often the player has bought one catalogue product.
#pragma once

#include <string>

namespace ns_shop::iap {

class iap_info {
 public:
  iap_info(std::string in_product_id, int in_buy_count)
      : product_id_(std::move(in_product_id)), buy_count_(in_buy_count) {}

  const std::string& product_id() const { return product_id_; }
  int buy_count() const { return buy_count_; }
  void set_buy_count(int in_value) { buy_count_ = in_value; }

 private:
  std::string product_id_;
  int buy_count_ = 0;
};

}  // namespace ns_shop::iap
