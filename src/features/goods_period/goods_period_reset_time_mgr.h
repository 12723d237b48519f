// ns_goods_period::goods_period_reset_time_mgr: the countdown to the server's daily reset of the
// period products (timer RESET_COOLTIME_GOODS_PERIOD, real time). The refresh answer sets it; it
// runs only while an overview popup is open (the last one to close stops it, and so does every
// scene change). Each whole second raises the reset-time event; at its end the records are asked
// for again. Plain process-wide manager, main thread only.
#pragma once

#include "src/services/game/cooltime_abstract.h"

namespace ns_goods_period {

class goods_period_reset_time_mgr : public ns_cooltime::cooltime_abstract {
 public:
  static constexpr const char* TAG = "ns_goods_period.goods_period_reset_time_mgr";

  static goods_period_reset_time_mgr& instance();

  void onComplete(kind) override;
  void onUpdate(kind, float) override {}
  void onUpdateSec(kind) override;

 private:
  goods_period_reset_time_mgr();
};

}  // namespace ns_goods_period
