// ns_timer::timer_data: one pending item of the timer service (id, kind, its routine, the
// callback and the caller's argument list). Set once at construction; the timer owns it.
#pragma once

#include <memory>
#include <utility>

#include "engine/core/routine.h"
#include "src/framework/core/enums.h"
#include "src/services/game/timer_enum.h"

namespace ns_timer {

class timer_data {
 public:
  static constexpr const char* TAG = "ns_timer.timer_data";

  // Shared between an item and its routine: tells the routine it was cancelled or finished
  // elsewhere, and tells the table which item a routine belongs to when an id is reused.
  struct token {
    bool cancelled = false;
  };

  timer_data() = default;
  timer_data(int in_id, timer_enum::type in_type, engine::routine_handle in_routine,
             logic::enums::callback_with_obj in_callback, ::obj_list in_obj_list,
             std::shared_ptr<token> in_token = nullptr)
      : id_(in_id),
        type_(in_type),
        routine_(std::move(in_routine)),
        callback_(std::move(in_callback)),
        obj_list_(std::move(in_obj_list)),
        token_(std::move(in_token)) {}

  int id() const { return id_; }
  timer_enum::type type() const { return type_; }
  const engine::routine_handle& routine() const { return routine_; }
  const logic::enums::callback_with_obj& callback() const { return callback_; }
  const ::obj_list& obj_list() const { return obj_list_; }
  const std::shared_ptr<token>& item_token() const { return token_; }

  // Stops the item's routine (when it has one) so that none of its callbacks run.
  void stop() {
    if (token_) token_->cancelled = true;
    routine_.stop();
  }

 private:
  int id_ = -1;
  timer_enum::type type_ = timer_enum::type::NONE;
  engine::routine_handle routine_;
  logic::enums::callback_with_obj callback_;
  ::obj_list obj_list_;
  std::shared_ptr<token> token_;
};

}  // namespace ns_timer
