// ns_cooltime::cooltime_abstract: the base of a manager that owns exactly one countdown (daily
// resets, season and event ends, timed buffs). The owner hears its countdown through the three
// virtual operations; made with kind NONE it has no countdown and refuses every start and stop.
#pragma once

#include <memory>

#include "src/services/game/cooltime_item.h"
#include "src/framework/core/disposable_interface.h"

namespace ns_cooltime {

class cooltime_abstract : public disposable_interface {
 public:
  static constexpr const char* TAG = "ns_cooltime.cooltime_abstract";
  using kind = cooltime_item::kind;

  cooltime_abstract(kind in_timer_type, bool in_use_origin_time);
  cooltime_abstract(const cooltime_abstract&) = delete;
  cooltime_abstract& operator=(const cooltime_abstract&) = delete;
  ~cooltime_abstract() override = default;

  // Drops the countdown's listeners and the countdown itself; a running timer is not stopped.
  void dispose() override;

  virtual void onComplete(kind in_timer_type) = 0;
  virtual void onUpdate(kind in_timer_type, float in_remain_sec) = 0;
  virtual void onUpdateSec(kind in_timer_type) = 0;

  bool start_timer(float in_cooltime) { return item_ ? item_->start_timer(in_cooltime) : false; }
  bool check_start_timer() { return item_ ? item_->check_start_timer() : false; }
  // Whether start_timer would run that countdown; false without a countdown.
  bool is_start_enable(float in_cooltime) const { return item_ && item_->is_start_enable(in_cooltime); }
  bool stop_timer() { return item_ ? item_->stop_timer() : false; }

  float cooltime_remain_sec() const { return item_ ? item_->cooltime_remain_sec() : -1.0f; }
  // Raises the countdown's whole-second event, so onUpdateSec runs.
  void set_cooltime_remain_sec(float in_value) {
    if (item_) item_->set_cooltime_remain_sec(in_value);
  }
  float cooltime_sec() const { return item_ ? item_->cooltime_sec() : -1.0f; }
  bool is_playing() const { return item_ ? item_->is_playing() : false; }

  // Null without a countdown.
  const std::shared_ptr<cooltime_item>& item() const { return item_; }

 protected:
  void init_item(kind in_timer_type, bool in_use_origin_time);

  std::shared_ptr<cooltime_item> item_;
};

}  // namespace ns_cooltime
