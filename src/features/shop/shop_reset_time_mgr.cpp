/*
 * Runs three package countdowns side by side and passes their ticks on to one refresh event per
 * period. The constructor creates the items and subscribes to them, item_of maps a timer kind to
 * its item, and the start and stop calls work on one item or on all three. When a countdown
 * completes, the purchase record is requested again.
 */
#include "src/features/shop/shop_reset_time_mgr.h"

#include "src/features/shop/shop_connect_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_shop {

shop_reset_time_mgr& shop_reset_time_mgr::instance() {
  static shop_reset_time_mgr mgr;
  return mgr;
}

shop_reset_time_mgr::shop_reset_time_mgr()
    : item_daily_(std::make_shared<ns_cooltime::cooltime_item>(kind::RESET_COOLTIME_PACKAGE_DAILY, true)),
      item_weekly_(std::make_shared<ns_cooltime::cooltime_item>(kind::RESET_COOLTIME_PACKAGE_WEEKLY, true)),
      item_monthly_(std::make_shared<ns_cooltime::cooltime_item>(kind::RESET_COOLTIME_PACKAGE_MONTHLY, true)) {
  // The three items share the same two handlers; the timer kind passed to the handler tells them
  // apart.
  for (const auto* item : {&item_daily_, &item_weekly_, &item_monthly_}) {
    (*item)->event_update_sec.add(this, &shop_reset_time_mgr::onUpdateSec);
    (*item)->event_complete.add(this, &shop_reset_time_mgr::onComplete);
  }
}

// Returns the address of the member, which gives callers two separate cases: a null result means
// an unknown kind, while a pointer to an empty shared_ptr means that the countdown is gone.
// Callers therefore test both.
const std::shared_ptr<ns_cooltime::cooltime_item>* shop_reset_time_mgr::item_of(kind in_timer_type) const {
  switch (in_timer_type) {
    case kind::RESET_COOLTIME_PACKAGE_DAILY:
      return &item_daily_;
    case kind::RESET_COOLTIME_PACKAGE_WEEKLY:
      return &item_weekly_;
    case kind::RESET_COOLTIME_PACKAGE_MONTHLY:
      return &item_monthly_;
    default:
      return nullptr;
  }
}

// A package reset came: the server's record tells which packages may be taken again, and its
// answer brings the next reset times.
void shop_reset_time_mgr::onComplete(kind) { shop_connect_mgr::instance().purchase_info_get(); }

void shop_reset_time_mgr::onUpdateSec(kind in_timer_type) {
  switch (in_timer_type) {
    case kind::RESET_COOLTIME_PACKAGE_DAILY:
      // The tick carries only the kind, so the remaining seconds are read from the item here.
      event_refresh_daily.raise(remain_sec_daily());
      break;
    case kind::RESET_COOLTIME_PACKAGE_WEEKLY:
      event_refresh_weekly.raise(remain_sec_weekly());
      break;
    case kind::RESET_COOLTIME_PACKAGE_MONTHLY:
      event_refresh_monthly.raise(remain_sec_monthly());
      break;
    default:
      break;
  }
}

bool shop_reset_time_mgr::check_start_timer() {
  for (const auto* item : {&item_daily_, &item_weekly_, &item_monthly_}) {
    if (*item) (*item)->check_start_timer();
  }
  // True whatever the single countdowns answered; use the overload with a kind to learn whether
  // one started.
  return true;
}

bool shop_reset_time_mgr::check_start_timer(kind in_timer_type) {
  const auto* item = item_of(in_timer_type);
  return item && *item && (*item)->check_start_timer();
}

bool shop_reset_time_mgr::stop_timer(kind in_timer_type) {
  const auto* item = item_of(in_timer_type);
  return item && *item && (*item)->stop_timer();
}

bool shop_reset_time_mgr::stop_timer() {
  for (const auto* item : {&item_daily_, &item_weekly_, &item_monthly_}) {
    if (*item) (*item)->stop_timer();
  }
  return true;
}

// The items are made only in the constructor and instance() keeps returning this same object, so
// dispose is final for the process. The null tests in the other methods cover calls that come
// afterwards.
void shop_reset_time_mgr::dispose() {
  item_daily_ = util_mgr::instance().dispose(item_daily_);
  item_weekly_ = util_mgr::instance().dispose(item_weekly_);
  item_monthly_ = util_mgr::instance().dispose(item_monthly_);
}

}  // namespace ns_shop
