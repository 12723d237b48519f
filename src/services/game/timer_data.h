// ns_timer::timer_data: one pending item of the timer service: its id and kind, its routine, and
// the request the routine counts towards (a delay in frames or seconds, the callbacks and the
// caller's argument list). The timer owns it; a unique restart of a pending item re-arms this
// record (a new request, the count from zero) instead of starting another routine.
#pragma once

#include <memory>
#include <utility>

#include "engine/core/routine.h"
#include "src/framework/core/enums.h"
#include "src/services/game/timer_enum.h"

namespace ns_timer {

class timer;

class timer_data {
 public:
  static constexpr const char* TAG = "ns_timer.timer_data";

  // What the item waits for and what it calls.
  struct request {
    int delay_frame = 0;  // counted frames; a delay in seconds when 0
    float sec = 0.0f;
    bool use_origin_time = false;  // seconds of the unscaled clock
    logic::enums::callback_with_obj complete;
    timer_enum::callback_with_obj update;              // each counted frame of a delay in seconds
    logic::enums::callback_with_obj update_sec;        // after each counted second
    ::obj_list list;
  };

  timer_data() = default;
  timer_data(int in_id, timer_enum::type in_type, request in_request)
      : id_(in_id), type_(in_type), request_(std::move(in_request)) {}

  int id() const { return id_; }
  timer_enum::type type() const { return type_; }
  const engine::routine_handle& routine() const { return routine_; }
  const logic::enums::callback_with_obj& callback() const { return request_.complete; }
  const ::obj_list& obj_list() const { return request_.list; }

  // Stops the item's routine (when it has one) so that none of its callbacks run.
  void stop() {
    cancelled_ = true;
    routine_.stop();
  }

 private:
  friend class timer;

  // How far the routine has counted since the item was (re-)armed.
  struct progress {
    int frames = 0;
    float sec = 0.0f;
    float since_tick = 0.0f;  // seconds since the last whole-second report
  };

  int id_ = -1;
  timer_enum::type type_ = timer_enum::type::NONE;
  engine::routine_handle routine_;
  request request_;
  progress progress_;
  bool cancelled_ = false;
};

}  // namespace ns_timer
