// ns_shop::iap::iap_info_mgr: how often each catalogue product was taken, as the server last
// reported it (period products: 1 while their period runs). Plain process-wide manager, main
// thread only.
// least form: the purchase counts answer comes with the shop; until it does no product reads as taken.
#pragma once

#include <string>

#include "src/framework/core/data_struct.h"

namespace ns_shop::iap {

class iap_info_mgr {
 public:
  static constexpr const char* TAG = "ns_shop.iap.iap_info_mgr";

  static iap_info_mgr& instance();

  // Forgets every count.
  void reset() { counts_.reset(); }
  // The server's count of a product; refused (false) for an empty id or a negative count.
  bool set_purchase_count(const std::string& in_product_id, int in_count);
  // 0 for a product the server never counted.
  int get_purchase_count(const std::string& in_product_id) const;
  // The catalogue product was taken at least once; false for an id not in the catalogue.
  bool is_purchased(const std::string& in_product_id) const;

 private:
  iap_info_mgr() = default;

  data_struct<std::string, int> counts_;
};

}  // namespace ns_shop::iap
