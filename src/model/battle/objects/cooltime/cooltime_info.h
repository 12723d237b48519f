// ns_cooltime::cooltime_info: one running entry of a cooldown set: its kind, length, the time
// advanced so far and the adder's payload, handed back with the end event. A plain value kept
// inside its set; an entry whose kind is NONE is an emptied slot.
#pragma once

#include <utility>

#include "src/model/battle/objects/cooltime/cooltime_enum.h"
#include "src/framework/core/enums.h"

namespace ns_cooltime {

class cooltime_info {
 public:
  using type_t = cooltime_enum::type;

  cooltime_info() = default;
  cooltime_info(type_t in_type, float in_duration, bool in_is_buff_type, int in_id, bool in_use_dispatch_1sec_passed,
                bool in_use_dispatch_passed, obj_list in_additional_info_list)
      : type_(in_type),
        duration_(in_duration),
        is_buff_type_(in_is_buff_type),
        id_(in_id),
        use_dispatch_1sec_passed_(in_use_dispatch_1sec_passed),
        use_dispatch_passed_(in_use_dispatch_passed),
        additional_info_list_(std::move(in_additional_info_list)) {}

  type_t type() const { return type_; }
  float duration() const { return duration_; }
  float current_time() const { return current_time_; }
  // Moves the old time to prev_time first.
  void set_current_time(float in_value) {
    prev_time_ = current_time_;
    current_time_ = in_value;
  }
  float prev_time() const { return prev_time_; }
  bool is_buff_type() const { return is_buff_type_; }
  int id() const { return id_; }
  bool use_dispatch_1sec_passed() const { return use_dispatch_1sec_passed_; }
  bool use_dispatch_passed() const { return use_dispatch_passed_; }
  const obj_list& additional_info_list() const { return additional_info_list_; }

  float remain_time() const { return duration_ - current_time_; }
  bool is_complete() const { return !(duration_ > current_time_); }
  // An emptied slot of its set.
  bool is_empty() const { return type_ == type_t::NONE; }

  // Restarts with a new length and payload; the flags stay.
  bool reset(float in_duration, obj_list in_additional_info_list) {
    additional_info_list_ = std::move(in_additional_info_list);
    duration_ = in_duration;
    current_time_ = 0.0f;
    prev_time_ = 0.0f;
    return true;
  }

 private:
  type_t type_ = type_t::NONE;
  float duration_ = 0.0f;
  float current_time_ = 0.0f;
  float prev_time_ = 0.0f;
  bool is_buff_type_ = false;
  int id_ = -1;
  bool use_dispatch_1sec_passed_ = false;
  bool use_dispatch_passed_ = false;
  obj_list additional_info_list_;
};

}  // namespace ns_cooltime
