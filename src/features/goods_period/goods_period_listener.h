// ns_goods_period::goods_period_listener: what the period products hear from the hub: on first
// entering the game scene the running periods are asked for. Subscribed by the registrar; lives
// for the process. Main thread only.
#pragma once

#include "src/framework/core/subscription.h"

namespace ns_goods_period {

class goods_period_listener final : public ns_custom::callback::ProcessListener<goods_period_listener> {
 public:
  static constexpr const char* TAG = "ns_goods_period.goods_period_listener";

  void onGameSceneRefresh(bool in_is_init);

 private:
  friend class ProcessListener<goods_period_listener>;
  goods_period_listener() = default;
  void hook(bool in_add);
};

}  // namespace ns_goods_period
