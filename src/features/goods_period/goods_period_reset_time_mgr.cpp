#include "src/features/goods_period/goods_period_reset_time_mgr.h"

namespace ns_goods_period {

goods_period_reset_time_mgr& goods_period_reset_time_mgr::instance() {
  static goods_period_reset_time_mgr mgr;
  return mgr;
}

goods_period_reset_time_mgr::goods_period_reset_time_mgr()
    : cooltime_abstract(kind::RESET_COOLTIME_GOODS_PERIOD, true) {}

}  // namespace ns_goods_period
