#include "src/features/shop/iap/iap_data_mgr.h"

namespace ns_shop::iap {

iap_data_mgr& iap_data_mgr::instance() {
  static iap_data_mgr mgr;
  return mgr;
}

bool iap_data_mgr::reset() {
  items_.init();
  ++build_count_;
  return true;
}

}  // namespace ns_shop::iap
