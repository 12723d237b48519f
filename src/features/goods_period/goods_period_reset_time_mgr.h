// ns_goods_period::goods_period_reset_time_mgr: the countdown to the period goods' reset (timer
// RESET_COOLTIME_GOODS_PERIOD, real time). The shop's period-goods page sets it from the server's
// answer and refreshes the goods when it runs out; until that page exists nothing starts it.
// Plain process-wide manager, main thread only.
#pragma once

#include "src/services/game/cooltime_abstract.h"

namespace ns_goods_period {

class goods_period_reset_time_mgr : public ns_cooltime::cooltime_abstract {
 public:
  static constexpr const char* TAG = "ns_goods_period.goods_period_reset_time_mgr";

  static goods_period_reset_time_mgr& instance();

  void onComplete(kind) override {}
  void onUpdate(kind, float) override {}
  void onUpdateSec(kind) override {}

 private:
  goods_period_reset_time_mgr();
};

}  // namespace ns_goods_period
