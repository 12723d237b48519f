// ns_shop::shop_reset_time_mgr: the countdowns to the daily, weekly and monthly package resets
// (timers RESET_COOLTIME_PACKAGE_DAILY, _WEEKLY, _MONTHLY; real time). Each whole second of a
// countdown raises its refresh event with the remaining seconds. They run only while the shop is
// open: the shop's purchase answer sets and starts them, the end of any of them asks the server
// for the purchase record again, and the shop's closing and every scene change stop them. Plain
// process-wide manager, main thread only.
#pragma once

#include <memory>

#include "src/framework/core/disposable_interface.h"
#include "src/framework/core/event.h"
#include "src/services/game/cooltime_item.h"

namespace ns_shop {

class shop_reset_time_mgr : public disposable_interface {
 public:
  static constexpr const char* TAG = "ns_shop.shop_reset_time_mgr";
  using kind = ns_cooltime::cooltime_item::kind;
  using delegate_refresh = void(float in_remain_sec);

  static shop_reset_time_mgr& instance();

  ns_custom::event<delegate_refresh> event_refresh_daily;
  ns_custom::event<delegate_refresh> event_refresh_weekly;
  ns_custom::event<delegate_refresh> event_refresh_monthly;

  // -1 while unset or stopped (and without the countdown).
  float remain_sec_daily() const { return remain_sec(item_daily_); }
  float remain_sec_weekly() const { return remain_sec(item_weekly_); }
  float remain_sec_monthly() const { return remain_sec(item_monthly_); }
  void set_remain_sec_daily(float in_value) { set_remain_sec(item_daily_, in_value); }
  void set_remain_sec_weekly(float in_value) { set_remain_sec(item_weekly_, in_value); }
  void set_remain_sec_monthly(float in_value) { set_remain_sec(item_monthly_, in_value); }

  // Starts each countdown whose remaining seconds are above 0, stops the others; true.
  bool check_start_timer();
  // The same for the countdown of one timer kind; false for a kind that is none of the three, and
  // when it did not start.
  bool check_start_timer(kind in_timer_type);
  // Stops every countdown that exists (remaining seconds -1, pending timers removed); true.
  bool stop_timer();
  // Stops the countdown of one timer kind; false for a kind that is none of the three.
  bool stop_timer(kind in_timer_type);
  // The countdowns' listeners dropped and the countdowns released.
  void dispose() override;

  const std::shared_ptr<ns_cooltime::cooltime_item>& item_daily() const { return item_daily_; }
  const std::shared_ptr<ns_cooltime::cooltime_item>& item_weekly() const { return item_weekly_; }
  const std::shared_ptr<ns_cooltime::cooltime_item>& item_monthly() const { return item_monthly_; }

 private:
  shop_reset_time_mgr();
  static float remain_sec(const std::shared_ptr<ns_cooltime::cooltime_item>& in_item) {
    return in_item ? in_item->cooltime_remain_sec() : -1.0f;
  }
  static void set_remain_sec(const std::shared_ptr<ns_cooltime::cooltime_item>& in_item, float in_value) {
    if (in_item) in_item->set_cooltime_remain_sec(in_value);
  }
  const std::shared_ptr<ns_cooltime::cooltime_item>* item_of(kind in_timer_type) const;
  void onUpdateSec(kind in_timer_type);
  void onComplete(kind in_timer_type);

  std::shared_ptr<ns_cooltime::cooltime_item> item_daily_;
  std::shared_ptr<ns_cooltime::cooltime_item> item_weekly_;
  std::shared_ptr<ns_cooltime::cooltime_item> item_monthly_;
};

}  // namespace ns_shop
