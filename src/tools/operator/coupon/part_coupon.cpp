/*
 * Fills the coupon page's own tab bar with four sub-pages and, on the first refresh only, selects
 * the coupon type one.
 */
#include "src/tools/operator/coupon/part_coupon.h"

namespace ns_op_tool::coupon {

part_coupon::part_coupon() {
  // In the order the tabs stand.
  tabs_.add(static_cast<int>(type::COUPON_TYPE), "item_coupon_type", "타입 설정", &coupon_type_);
  tabs_.add(static_cast<int>(type::REWARD), "item_reward", "보상 설정", &reward_);
  tabs_.add(static_cast<int>(type::GENERATE), "item_generate", "쿠폰 생성", &generate_);
  tabs_.add(static_cast<int>(type::USE_INFO), "item_use_info", "사용 정보", &use_info_);
}

bool part_coupon::refresh() {
  if (!is_first_refresh) return false;
  // Cleared whatever select returns, so a failed first selection is not retried here.
  is_first_refresh = false;
  return tabs_.select(static_cast<int>(type::COUPON_TYPE));
}

}  // namespace ns_op_tool::coupon
