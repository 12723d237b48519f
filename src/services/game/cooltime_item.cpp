#include "src/services/game/cooltime_item.h"

#include <algorithm>
#include <cmath>

#include "src/services/game/timer.h"

namespace ns_cooltime {

cooltime_item::cooltime_item(kind in_timer_type, bool in_use_origin_time)
    : timer_type_(in_timer_type),
      use_origin_time_(in_use_origin_time),
      alive_(std::make_shared<cooltime_item*>(this)) {}

cooltime_item::~cooltime_item() { alive_.reset(); }

bool cooltime_item::start_timer(float in_cooltime) {
  // NaN fails this test too.
  if (!(in_cooltime >= COOLTIME_MIN)) return false;
  set_cooltime_remain_sec(in_cooltime);
  cooltime_sec_e_ = in_cooltime;
  return check_start_timer();
}

bool cooltime_item::is_start_enable(float in_cooltime) const {
  // NaN fails the duration test too.
  return in_cooltime >= COOLTIME_MIN && timer_type_ != kind::NONE && ns_timer::timer::instance() != nullptr;
}

bool cooltime_item::check_start_timer() {
  if (timer_type_ == kind::NONE) return false;
  if (!(cooltime_remain_sec_e_ > 0.0f)) {
    stop_timer();
    return false;
  }
  ns_timer::timer* t = ns_timer::timer::instance();
  if (!t) return false;
  last_remain_sec_ = cooltime_remain_sec_e_;
  std::weak_ptr<cooltime_item*> w = alive_;
  return t->start_using_sec(
      timer_type_, cooltime_remain_sec_e_, use_origin_time_,
      [w](const obj_list& l) {
        if (auto p = w.lock()) (*p)->onTimerComplete(l);
      },
      [w](float in_remain, const obj_list& l) {
        if (auto p = w.lock()) (*p)->onTimerUpdate(in_remain, l);
      },
      [w](const obj_list& l) {
        if (auto p = w.lock()) (*p)->onTimerUpdateSec(l);
      },
      nullptr, true);
}

bool cooltime_item::stop_timer() {
  if (cooltime_remain_sec_e_ != -1.0f) set_cooltime_remain_sec(-1.0f);
  ns_timer::timer* t = ns_timer::timer::instance();
  return t ? t->remove_items(timer_type_) : false;
}

void cooltime_item::set_cooltime_remain_sec(float in_value) {
  cooltime_remain_sec_e_ = in_value;
  dispatch_update_sec();
}

bool cooltime_item::is_playing() const {
  const ns_timer::timer* t = ns_timer::timer::instance();
  return t && t->is_exist(timer_type_) && cooltime_remain_sec_e_ > 0.0f;
}

bool cooltime_item::dispatch_update_sec() { return event_update_sec.raise(timer_type_); }
bool cooltime_item::dispatch_update(float in_remain_sec) { return event_update.raise(timer_type_, in_remain_sec); }
bool cooltime_item::dispatch_complete() { return event_complete.raise(timer_type_); }

void cooltime_item::dispose() {
  event_update_sec.clear();
  event_update.clear();
  event_complete.clear();
}

void cooltime_item::onTimerUpdate(float in_remain_sec, const obj_list&) {
  last_remain_sec_ = in_remain_sec;
  dispatch_update(in_remain_sec);
}

void cooltime_item::onTimerUpdateSec(const obj_list&) {
  // The timer's whole-second ticks come up to a frame late and never catch up, so counting the
  // display down by one per tick drifts by minutes over a day. Showing the ceiling of the exact
  // remaining time keeps each step on the true clock (and never below 0).
  set_cooltime_remain_sec(std::max(0.0f, std::ceil(last_remain_sec_)));
}

void cooltime_item::onTimerComplete(const obj_list&) {
  stop_timer();
  dispatch_complete();
}

}  // namespace ns_cooltime
