// The opening parameters of the shop screen (popup::with / params_of): the rules open it by index
// with them, the screen reads them. Plain values.
#pragma once

#include "src/features/shop/shop_mgr.h"

namespace ns_shop::manage {

// SHOP_MANAGE: the tab it opens on; the sub tab is carried for the callers that name one.
struct manage_params {
  shop_mgr::manage_type tab = shop_mgr::manage_type::PICK;
  int sub_tab = -1;
};

}  // namespace ns_shop::manage
