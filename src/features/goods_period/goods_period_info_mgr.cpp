/*
 * Stores the running period products. load_from_server and callers filling a table of their own
 * both go through add_record, so one set of rules decides what a valid record is.
 */
#include "src/features/goods_period/goods_period_info_mgr.h"

namespace ns_goods_period {

goods_period_info_mgr& goods_period_info_mgr::instance() {
  static goods_period_info_mgr mgr;
  return mgr;
}

bool goods_period_info_mgr::add_record(table& io_items, goods_period_enum::type in_type, int in_current_day,
                                       int in_max_day) {
  // Day 30 of 30 is taken and day 31 of 30 refused.
  if (in_type == goods_period_enum::type::NONE || in_current_day < 1 || in_max_day < 1 || in_max_day < in_current_day ||
      io_items.has_item(in_type)) {
    return false;
  }
  return io_items.add(in_type, std::make_shared<goods_period_info>(in_type, in_current_day, in_max_day));
}

std::shared_ptr<goods_period_info> goods_period_info_mgr::get_item(goods_period_enum::type in_type) const {
  if (in_type == goods_period_enum::type::NONE) return nullptr;
  return items_.get_item(in_type);
}

}  // namespace ns_goods_period
