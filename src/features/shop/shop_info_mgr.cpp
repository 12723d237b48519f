#include "src/features/shop/shop_info_mgr.h"

#include "src/framework/core/serializer_codec.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_shop::shop_info_mgr::saved_data>;

namespace ns_shop {

shop_info_mgr& shop_info_mgr::instance() {
  static shop_info_mgr mgr;
  return mgr;
}

}  // namespace ns_shop
