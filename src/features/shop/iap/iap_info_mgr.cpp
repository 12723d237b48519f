#include "src/features/shop/iap/iap_info_mgr.h"

#include "src/features/shop/iap/iap_data_mgr.h"

namespace ns_shop::iap {

iap_info_mgr& iap_info_mgr::instance() {
  static iap_info_mgr mgr;
  return mgr;
}

bool iap_info_mgr::set_purchase_count(const std::string& in_product_id, int in_count) {
  if (in_product_id.empty() || in_count < 0) return false;
  counts_.add(in_product_id, in_count);
  return true;
}

int iap_info_mgr::get_purchase_count(const std::string& in_product_id) const {
  const int* count = counts_.find(in_product_id);
  return count ? *count : 0;
}

bool iap_info_mgr::is_purchased(const std::string& in_product_id) const {
  if (!iap_data_mgr::instance().items().has_item(in_product_id)) return false;
  return get_purchase_count(in_product_id) > 0;
}

}  // namespace ns_shop::iap
