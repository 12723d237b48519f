// ns_goods_period::goods_period_mgr: the period products' events and the way into their overview
// popups. The refresh event tells the pages that show a period (the shop's special page, the
// overviews) that the records changed; the reset-time event carries the countdown's seconds to the
// server's daily reset. Plain process-wide manager, main thread only.
#pragma once

#include <memory>
#include <string>

#include "src/features/goods_period/goods_period_enum.h"
#include "src/features/shop/iap/iap_data.h"
#include "src/framework/core/event.h"

namespace ns_goods_period {

class goods_period_mgr {
 public:
  static constexpr const char* TAG = "ns_goods_period.goods_period_mgr";
  using delegate_refresh = void();
  using delegate_reset_time_refresh = void(float in_remain_sec);

  static goods_period_mgr& instance();

  ns_custom::event<delegate_refresh> event_refresh;
  ns_custom::event<delegate_reset_time_refresh> event_reset_time_refresh;

  // The refresh one frame later (a later request in the same frame replaces it). False when
  // nobody listens.
  bool dispatch_refresh() const;
  // At once; false when nobody listens.
  bool dispatch_reset_time_refresh(float in_remain_sec) const { return event_reset_time_refresh.raise(in_remain_sec); }

  // Opens GOODS_PERIOD_OVERVIEW_DWARF for TYPE_1, GOODS_PERIOD_OVERVIEW_FLAME for TYPE_2; false for
  // any other kind or when the popup refuses.
  bool show_overview(goods_period_enum::type in_type, bool in_is_from_server) const;
  // Whether either overview is on screen.
  bool is_overview_show() const;

  // The catalogue entry of a kind's product; null when the kind has no product id or the
  // catalogue does not hold it.
  std::shared_ptr<ns_shop::iap::iap_data> get_product(goods_period_enum::type in_type) const;

  // The overview's day line: "PERIOD_DAY" for the day, then "(day/length)".
  static std::string str_day(int in_current_day, int in_max_day);
  // The rewards one per line with their amounts (empty texts left out); on day 1 the first-day
  // rewards follow on a line of their own.
  static std::string str_desc(const ns_shop::iap::iap_data& in_product, int in_current_day);

 private:
  goods_period_mgr() = default;
};

}  // namespace ns_goods_period
