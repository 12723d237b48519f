// ns_timer::timer: the single place where the game defers work. A caller asks for a callback
// after a number of frames or seconds (unscaled or scaled clock) under a kind; a unique request
// cancels the pending ones of its kind, so bursts collapse into one call. Each pending item is a
// routine of this component, resumed once per frame; paused frames count nothing. An item leaves
// the table before its callback runs, so a callback may start its own kind again.
// A unique request that finds its kind's one pending item re-arms it: the item keeps its id and
// routine, takes the new request and counts from zero on the next frame, and moves to the back
// of the start order (of the table and of the frame), as a new item would. A burst of requests
// thus costs no routine and no allocation each.
// One per process: the first keeps itself and survives scene loads, a later one destroys itself.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "src/framework/core/data_struct.h"
#include "src/framework/core/enums.h"
#include "src/services/game/timer_data.h"
#include "src/services/game/timer_enum.h"

namespace ns_timer {

class timer : public engine::component {
 public:
  static constexpr const char* TAG = "ns_timer.timer";
  using item_ptr = std::shared_ptr<timer_data>;
  using table = data_struct<int, item_ptr>;

  // The live timer, or null.
  static timer* instance() { return instance_.get(); }

  // Calls in_callback(in_obj_list) after in_delay_frame counted frames (at once when below 1).
  bool start(timer_enum::type in_type, int in_delay_frame, const logic::enums::callback_with_obj& in_callback,
             const obj_list& in_obj_list, bool in_is_unique);
  // Calls in_complete_callback(in_obj_list) after in_sec counted seconds (at once when not
  // positive); in_use_origin_time picks the unscaled clock.
  bool start_using_sec(timer_enum::type in_type, float in_sec, bool in_use_origin_time,
                       const logic::enums::callback_with_obj& in_complete_callback, const obj_list& in_obj_list,
                       bool in_is_unique);
  // As above, reporting the remaining seconds each counted frame and a tick after each counted
  // second (strictly more than 1.0 s since the last tick).
  bool start_using_sec(timer_enum::type in_type, float in_sec, bool in_use_origin_time,
                       const logic::enums::callback_with_obj& in_complete_callback,
                       const timer_enum::callback_with_obj& in_update_callback,
                       const logic::enums::callback_with_obj& in_update_sec_callback, const obj_list& in_obj_list,
                       bool in_is_unique);

  bool remove_items(timer_enum::type in_type);
  bool remove_items(const std::shared_ptr<std::vector<int>>& in_list);
  bool remove_items(const std::vector<int>& in_list);
  bool remove_item(int in_id);
  bool remove_item(const item_ptr& in_item);
  bool is_exist(timer_enum::type in_type) const;
  // Finishes the first pending item of the kind at once; later ones stay.
  bool complete_force(timer_enum::type in_type);
  item_ptr get_item(int in_id) const;
  // Puts an item into the table without starting anything.
  bool add_item(int in_id, const item_ptr& in_item);

  // A new empty table; running routines go on.
  void init();
  // Stops every routine and empties the table.
  bool reset();
  // Empties the table only.
  bool reset_items();

  // The pending items, ids in start order; null once the timer is destroyed.
  const table* items() const { return items_.get(); }

 protected:
  void awake() override;
  void on_destroy() override;

 private:
  // Whether a delay has its kind and its callback (without either, the caller is wrong).
  static bool can_start(timer_enum::type in_type, bool in_has_callback);

  // Re-arms the kind's pending unique item, else starts a new item.
  bool arm(timer_enum::type in_type, timer_data::request in_request, bool in_is_unique);
  // Gives a pending item a new request counted from zero; false when its routine cannot be
  // moved (it has ended, or this is its own callback asking).
  bool rearm(timer_data& in_item, timer_data::request&& in_request);
  engine::routine run(item_ptr in_item);
  // Counts one unpaused frame and makes the progress calls; false when one of them cancelled it.
  static bool count_frame(timer_data& in_item);
  static bool is_due(const timer_data& in_item);
  // Removes a routine's own item, unless it was already removed and its id taken by another.
  void remove_own(const item_ptr& in_item);
  bool erase_id(int in_id);
  int new_id() const;
  void new_table();
  // The kind's pending item when it is the only one and was started unique, else null.
  timer_data* unique_item(timer_enum::type in_type) const;
  // Clears the item's entry in unique_items_ as it leaves the table.
  void forget_unique(const timer_data& in_item);

  static inline engine::ref<timer> instance_;
  std::unique_ptr<table> items_;
  // Ids below high_id_ that no item holds: the lowest free id without sorting every key.
  std::set<int> free_ids_;
  int high_id_ = 0;
  // By kind: the one pending item of a kind last started unique. Any other item of the kind
  // entering the table, or this one leaving it, clears the entry.
  std::vector<timer_data*> unique_items_;
};

}  // namespace ns_timer
