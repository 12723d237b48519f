#include "src/features/shop/shop_info_mgr.h"

namespace ns_shop {

shop_info_mgr& shop_info_mgr::instance() {
  static shop_info_mgr mgr;
  return mgr;
}

}  // namespace ns_shop
