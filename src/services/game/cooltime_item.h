// ns_cooltime::cooltime_item: a real-time countdown on the timer service, under a timer kind of
// its own. It tells listeners each counted frame (exact remaining seconds), each whole-second
// step of the displayed value, and the end. The displayed value is what screens show; it is -1
// while nothing counts. Owned by its manager; the timer's callbacks reach it only while it lives.
#pragma once

#include <memory>

#include "src/framework/core/disposable_interface.h"
#include "src/framework/core/enums.h"
#include "src/framework/core/event.h"
#include "src/services/game/timer_enum.h"

namespace ns_cooltime {

class cooltime_item : public disposable_interface {
 public:
  static constexpr const char* TAG = "ns_cooltime.cooltime_item";
  using kind = ns_timer::timer_enum::type;

  using delegate_update_sec = void(kind in_time_type);
  using delegate_update = void(kind in_time_type, float in_remain_sec);
  using delegate_complete = void(kind in_timer_type);

  cooltime_item(kind in_timer_type, bool in_use_origin_time);
  cooltime_item(const cooltime_item&) = delete;
  cooltime_item& operator=(const cooltime_item&) = delete;
  ~cooltime_item() override;

  // Whole-second steps and every change of the displayed value.
  ns_custom::event<delegate_update_sec> event_update_sec;
  // Every counted frame.
  ns_custom::event<delegate_update> event_update;
  ns_custom::event<delegate_complete> event_complete;

  // The shortest countdown start_timer accepts.
  static constexpr float COOLTIME_MIN = 1.0f;

  // Counts in_cooltime seconds down (refused below 1 s).
  bool start_timer(float in_cooltime);
  // Whether start_timer would run that countdown: a kind, a live timer service and at least
  // COOLTIME_MIN seconds. Lets an owner check before it changes anything of its own.
  bool is_start_enable(float in_cooltime) const;
  // (Re)starts the timer from the displayed value; a running countdown of the kind restarts.
  bool check_start_timer();
  bool stop_timer();

  float cooltime_remain_sec() const { return cooltime_remain_sec_e_; }
  // Changes only the display: a running timer still ends at its own count.
  void set_cooltime_remain_sec(float in_value);
  float cooltime_sec() const { return cooltime_sec_e_; }
  void set_cooltime_sec(float in_value) { cooltime_sec_e_ = in_value; }
  bool is_playing() const;
  kind timer_type() const { return timer_type_; }
  bool use_origin_time() const { return use_origin_time_; }

  bool dispatch_update_sec();
  bool dispatch_update(float in_remain_sec);
  bool dispatch_complete();

  // Drops every listener; a running timer goes on.
  void dispose() override;

 private:
  void onTimerUpdate(float in_remain_sec, const obj_list& in_list);
  void onTimerUpdateSec(const obj_list& in_list);
  void onTimerComplete(const obj_list& in_list);

  kind timer_type_ = kind::NONE;
  float cooltime_remain_sec_e_ = -1.0f;
  float cooltime_sec_e_ = -1.0f;
  bool use_origin_time_ = true;
  // The exact remaining seconds of the last counted frame, for the whole-second display.
  float last_remain_sec_ = -1.0f;
  // The timer's callbacks hold this weakly, so a countdown that dies while its timer item is
  // pending is simply not called.
  std::shared_ptr<cooltime_item*> alive_;
};

}  // namespace ns_cooltime
