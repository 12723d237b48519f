/*
 * Runs delayed callbacks as one routine per pending item. Both start forms check the request and
 * pass it to arm, which re-arms the kind's unique item or creates a new one and puts it in the
 * table. From the next frame, run counts with count_frame, tests is_due, takes the item out and
 * calls its callback. The table, free_ids_, high_id_ and unique_items_ describe the same items, so
 * entries should come and go through add_item and erase_id, which keep them in step.
 */
#include "src/services/game/timer.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/check.h"
#include "engine/core/game_object.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"

namespace ns_timer {

using kind = timer_enum::type;

void timer::awake() {
  // A duplicate returns before new_table, so its items_ stays null and its start calls return
  // false.
  if (instance_ && instance_.get() != this) {
    game_obj().destroy();
    return;
  }
  instance_ = this;
  game_obj().dont_destroy_on_load();
  new_table();
}

void timer::on_destroy() {
  // A duplicate leaves here and owns nothing to clear; a null instance_ does not block the
  // cleanup.
  if (instance_.get() != this && instance_) return;
  stop_all_routines();
  if (items_) {
    for (int id : items_->index_list()) {
      if (const item_ptr* item = items_->find(id)) (*item)->stop();
    }
  }
  items_.reset();
  free_ids_.clear();
  high_id_ = 0;
  unique_items_.clear();
}

void timer::new_table() {
  items_ = std::make_unique<table>();
  free_ids_.clear();
  high_id_ = 0;
  // One slot per kind below END; kinds outside that range fail the size checks and are never
  // tracked as unique.
  unique_items_.assign(static_cast<std::size_t>(kind::END), nullptr);
}

// Pending items are not stopped: each routine holds its own item_ptr, so it can still come due and
// call back.
void timer::init() { new_table(); }

bool timer::reset() {
  stop_all_routines();
  if (items_) {
    for (int id : items_->index_list()) {
      // Besides halting the routine, this sets cancelled_, so a reset made from a progress
      // callback ends that item's count_frame.
      if (const item_ptr* item = items_->find(id)) (*item)->stop();
    }
    items_->reset();
  }
  free_ids_.clear();
  high_id_ = 0;
  std::fill(unique_items_.begin(), unique_items_.end(), nullptr);
  return true;
}

bool timer::reset_items() {
  if (!items_) return false;
  items_->reset();
  free_ids_.clear();
  high_id_ = 0;
  std::fill(unique_items_.begin(), unique_items_.end(), nullptr);
  return true;
}

// Picks the lowest free id but does not reserve it; add_item does. With 0, 1 and 2 held, removing
// 1 makes 1 the next id.
int timer::new_id() const { return free_ids_.empty() ? high_id_ : *free_ids_.begin(); }

void timer::forget_unique(const timer_data& in_item) {
  const auto k = static_cast<std::size_t>(in_item.type());
  // The slot is a raw pointer that owns nothing, so it must be cleared before the table lets go of
  // the item.
  if (k < unique_items_.size() && unique_items_[k] == &in_item) unique_items_[k] = nullptr;
}

bool timer::erase_id(int in_id) {
  if (!items_) return false;
  if (const item_ptr* item = items_->find(in_id)) forget_unique(**item);
  if (!items_->remove(in_id)) return false;
  if (in_id == high_id_ - 1) {
    // Lowers the top past free ids as well: with high_id_ 4 and 1 and 2 free, removing 3 brings it
    // to 1 and leaves free_ids_ empty.
    --high_id_;
    while (high_id_ > 0 && free_ids_.erase(high_id_ - 1) != 0) --high_id_;
  } else {
    free_ids_.insert(in_id);
  }
  return true;
}

bool timer::add_item(int in_id, const item_ptr& in_item) {
  if (!items_ || !in_item || in_id < 0) return false;
  const item_ptr* replaced = items_->find(in_id);
  if (replaced) forget_unique(**replaced);
  if (!items_->add(in_id, in_item)) return false;
  // Another item of the kind: a later unique request must cancel them all.
  const auto k = static_cast<std::size_t>(in_item->type());
  if (k < unique_items_.size()) unique_items_[k] = nullptr;
  if (in_id >= high_id_) {
    // The skipped ids become free: adding id 5 when high_id_ is 2 frees 2, 3 and 4 and makes
    // high_id_ 6.
    for (int i = high_id_; i < in_id; ++i) free_ids_.insert(i);
    high_id_ = in_id + 1;
  } else {
    free_ids_.erase(in_id);
  }
  return true;
}

bool timer::can_start(kind in_type, bool in_has_callback) {
  return TW_CHECK(in_type != kind::NONE, std::string(TAG) + ": start : no kind") &&
         TW_CHECK(in_has_callback, std::string(TAG) + ": start : no callback");
}

bool timer::start(kind in_type, int in_delay_frame, const logic::enums::callback_with_obj& in_callback,
                  const obj_list& in_obj_list, bool in_is_unique) {
  if (!can_start(in_type, static_cast<bool>(in_callback))) return false;
  if (!items_) return false;
  // The callback runs inside this call; no item is made, and pending items of the kind stay even
  // for a unique request.
  if (in_delay_frame < 1) {
    in_callback(in_obj_list);
    return true;
  }
  timer_data::request r;
  r.delay_frame = in_delay_frame;
  r.complete = in_callback;
  r.list = in_obj_list;
  return arm(in_type, std::move(r), in_is_unique);
}

bool timer::start_using_sec(kind in_type, float in_sec, bool in_use_origin_time,
                            const logic::enums::callback_with_obj& in_complete_callback, const obj_list& in_obj_list,
                            bool in_is_unique) {
  return start_using_sec(in_type, in_sec, in_use_origin_time, in_complete_callback, nullptr, nullptr, in_obj_list,
                         in_is_unique);
}

bool timer::start_using_sec(kind in_type, float in_sec, bool in_use_origin_time,
                            const logic::enums::callback_with_obj& in_complete_callback,
                            const timer_enum::callback_with_obj& in_update_callback,
                            const logic::enums::callback_with_obj& in_update_sec_callback,
                            const obj_list& in_obj_list, bool in_is_unique) {
  if (!can_start(in_type, static_cast<bool>(in_complete_callback))) return false;
  if (!items_) return false;
  if (in_sec <= 0.0f) {
    in_complete_callback(in_obj_list);
    return true;
  }
  // delay_frame stays 0, which is what makes count_frame and is_due work in seconds.
  timer_data::request r;
  r.sec = in_sec;
  r.use_origin_time = in_use_origin_time;
  r.complete = in_complete_callback;
  r.update = in_update_callback;
  r.update_sec = in_update_sec_callback;
  r.list = in_obj_list;
  return arm(in_type, std::move(r), in_is_unique);
}

timer_data* timer::unique_item(kind in_type) const {
  const auto k = static_cast<std::size_t>(in_type);
  return k < unique_items_.size() ? unique_items_[k] : nullptr;
}

bool timer::arm(kind in_type, timer_data::request in_request, bool in_is_unique) {
  if (in_is_unique) {
    if (timer_data* pending = unique_item(in_type)) {
      // rearm takes the request by reference and moves from it only on success, so after a refusal
      // it is still whole for the new item below.
      if (rearm(*pending, std::move(in_request))) return true;
    }
    remove_items(in_type);
  }
  const int id = new_id();
  auto item = std::make_shared<timer_data>(id, in_type, std::move(in_request));
  // run waits a frame before counting, so the item is in the table before it can come due.
  item->routine_ = start_routine(run(item));
  // A timer that cannot run routines (disabled or inactive) would hold the item forever.
  if (!item->routine_.running()) return false;
  if (!add_item(id, item)) {
    // Without this the routine would go on and call back for an item the table never took.
    item->stop();
    return false;
  }
  const auto k = static_cast<std::size_t>(in_type);
  // Must follow add_item, which clears the kind's slot.
  if (in_is_unique && k < unique_items_.size()) unique_items_[k] = item.get();
  return true;
}

bool timer::rearm(timer_data& in_item, timer_data::request&& in_request) {
  // Comes first so that a refusal leaves the item's request and progress untouched.
  if (!requeue_routine(in_item.routine_)) return false;
  in_item.request_ = std::move(in_request);
  in_item.progress_ = {};
  std::vector<int>& order = items_->index_list();
  const auto at = std::find(order.begin(), order.end(), in_item.id_);
  // Moves the id to the back and keeps the others in order: 3, 5, 8 becomes 5, 8, 3 when 3 is
  // re-armed.
  if (at != order.end()) std::rotate(at, at + 1, order.end());
  return true;
}

void timer::remove_own(const item_ptr& in_item) {
  if (!items_) return;
  const item_ptr* held = items_->find(in_item->id_);
  // Compares the item, not just the id, because after init or reset_items a running routine's id
  // may belong to a newer item.
  if (held && *held == in_item) erase_id(in_item->id_);
}

bool timer::count_frame(timer_data& in_item) {
  timer_data::progress& p = in_item.progress_;
  // Stays valid across the callbacks: an item whose own callback starts its kind again is
  // cancelled and replaced, not re-armed.
  const timer_data::request& r = in_item.request_;
  if (r.delay_frame > 0) {
    ++p.frames;
    return true;
  }
  const game_mgr& gm = game_mgr::instance();
  const float dt = r.use_origin_time ? gm.time_elapsed_origin() : gm.time_elapsed();
  p.sec += dt;
  p.since_tick += dt;
  if (r.update) {
    // The remainder can fall below zero on the last frame: a 1.0 s delay with 0.4 s frames reports
    // about 0.6, 0.2 and -0.2.
    r.update(r.sec - p.sec, r.list);
    // The progress callback may have cancelled this very item.
    if (in_item.cancelled_) return false;
  }
  if (p.since_tick > 1.0f) {
    if (r.update_sec) {
      r.update_sec(r.list);
      if (in_item.cancelled_) return false;
    }
    // The excess over a second is dropped, not carried: with 0.4 s frames, ticks come at about 1.2
    // s and 2.4 s.
    p.since_tick = 0.0f;
  }
  return true;
}

bool timer::is_due(const timer_data& in_item) {
  const timer_data::request& r = in_item.request_;
  return r.delay_frame > 0 ? in_item.progress_.frames >= r.delay_frame : in_item.progress_.sec >= r.sec;
}

// in_item is taken by value so that the routine keeps the item alive after the table drops it,
// through the final callback.
engine::routine timer::run(item_ptr in_item) {
  while (true) {
    co_await engine::next_frame{};
    if (!game_info_mgr::instance().is_pause() && !count_frame(*in_item)) co_return;
    if (is_due(*in_item)) break;
  }
  // Frees the id and the kind's slot first, so an item started by the callback may reuse this id.
  remove_own(in_item);
  in_item->request_.complete(in_item->request_.list);
}

bool timer::remove_items(kind in_type) {
  if (in_type == kind::NONE || !items_ || items_->count() == 0) return false;
  // Ids are gathered first because remove_item changes the index list being walked.
  std::vector<int> ids;
  for (int id : items_->index_list()) {
    const item_ptr* item = items_->find(id);
    if (item && (*item)->type() == in_type) ids.push_back(id);
  }
  if (ids.empty()) return false;
  for (int id : ids) remove_item(id);
  return true;
}

bool timer::remove_items(const std::vector<int>& in_list) {
  if (in_list.empty()) return false;
  for (int id : in_list) {
    if (id >= 0) remove_item(id);
  }
  // True for any non-empty list, even when no id matched an item.
  return true;
}

bool timer::remove_items(const std::shared_ptr<std::vector<int>>& in_list) {
  return in_list ? remove_items(*in_list) : false;
}

bool timer::remove_item(int in_id) {
  if (in_id < 0 || !items_) return false;
  const item_ptr* item = items_->find(in_id);
  if (!item) return false;
  (*item)->stop();
  // Erasing may release the item, so the table pointer found above must not be used after this.
  return erase_id(in_id);
}

bool timer::remove_item(const item_ptr& in_item) {
  if (!in_item || !items_) return false;
  // Takes effect even when the table no longer holds the item and the result is false.
  in_item->stop();
  // Only the table's own item under that id: a stale record must not take a newer item with it.
  const item_ptr* held = items_->find(in_item->id());
  if (!held || *held != in_item) return false;
  return erase_id(in_item->id());
}

bool timer::is_exist(kind in_type) const {
  if (in_type == kind::NONE || !items_) return false;
  for (int id : items_->index_list()) {
    const item_ptr* item = items_->find(id);
    if (item && (*item)->type() == in_type) return true;
  }
  return false;
}

// Takes the earliest in start order, so a re-armed item counts from its latest start.
bool timer::complete_force(kind in_type) {
  if (in_type == kind::NONE || !items_) return false;
  item_ptr found;
  for (int id : items_->index_list()) {
    const item_ptr* item = items_->find(id);
    if (item && (*item)->type() == in_type) {
      found = *item;
      break;
    }
  }
  if (!found) return false;
  const logic::enums::callback_with_obj cb = found->callback();
  const obj_list list = found->obj_list();
  // Stopped and erased before the callback, so the routine cannot call it a second time and the
  // callback may start the same kind again.
  found->stop();
  erase_id(found->id());
  if (cb) cb(list);
  return true;
}

timer::item_ptr timer::get_item(int in_id) const {
  if (in_id < 0 || !items_) return nullptr;
  return items_->get_item(in_id);
}

}  // namespace ns_timer
