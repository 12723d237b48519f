/*
 * Turns the callbacks of the cooltime base into work for the period products. A tick passes the
 * remaining seconds on to the event in goods_period_mgr, and the end of the countdown calls
 * refresh on the connect manager.
 */
#include "src/features/goods_period/goods_period_reset_time_mgr.h"

#include "src/features/goods_period/goods_period_connect_mgr.h"
#include "src/features/goods_period/goods_period_mgr.h"

namespace ns_goods_period {

goods_period_reset_time_mgr& goods_period_reset_time_mgr::instance() {
  static goods_period_reset_time_mgr mgr;
  return mgr;
}

goods_period_reset_time_mgr::goods_period_reset_time_mgr()
    : cooltime_abstract(kind::RESET_COOLTIME_GOODS_PERIOD, true) {}

void goods_period_reset_time_mgr::onUpdateSec(kind) {
  goods_period_mgr::instance().dispatch_reset_time_refresh(cooltime_remain_sec());
}

void goods_period_reset_time_mgr::onComplete(kind) { goods_period_connect_mgr::instance().refresh(); }

}  // namespace ns_goods_period
