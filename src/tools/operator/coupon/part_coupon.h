// ns_op_tool::coupon::part_coupon: the COUPON tab with its four sub-pages: coupon types, rewards,
// code generation and the (empty) use information. Its first refresh shows the coupon types; a
// later one (the tab selected again) keeps the sub-page as it was.
#pragma once

#include <memory>

#include "src/tools/operator/coupon/part_coupon_type.h"
#include "src/tools/operator/coupon/part_generate.h"
#include "src/tools/operator/coupon/part_reward.h"
#include "src/tools/operator/op_tabs.h"

namespace ns_op_tool::coupon {

class part_use_info : public op_page {
 public:
  bool refresh() override { return true; }
};

class part_coupon : public op_page {
 public:
  static constexpr const char* TAG = "ns_op_tool.coupon.part_coupon";
  enum class type : int { COUPON_TYPE = 0, GENERATE = 1, REWARD = 2, USE_INFO = 3 };

  part_coupon();
  bool refresh() override;
  bool on_click_tab(type in_type) { return tabs_.select(static_cast<int>(in_type)); }

  op_tabs& tabs() { return tabs_; }
  part_coupon_type& coupon_type() { return coupon_type_; }
  part_reward& reward() { return reward_; }
  part_generate& generate() { return generate_; }

 private:
  part_coupon_type coupon_type_;
  part_reward reward_;
  part_generate generate_;
  part_use_info use_info_;
  op_tabs tabs_;
};

}  // namespace ns_op_tool::coupon
