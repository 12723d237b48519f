// state_helper<T>: a state machine with a registry of states by integer type, so owners change
// state by an enum value and may require the state they expect to be current (an expected type
// of 0 or below means any). The owner steps it once per frame and disposes it when released;
// after dispose every change and step is refused. Main thread only.
#pragma once

#include <memory>
#include <utility>

#include "src/framework/core/data_struct.h"
#include "src/framework/core/disposable_interface.h"
#include "src/framework/core/state.h"
#include "src/framework/core/state_machine.h"

template <class T>
class state_helper : public disposable_interface {
 public:
  using state_ptr = std::shared_ptr<state<T>>;

  explicit state_helper(T in_obj) { init(std::move(in_obj)); }

  // A new machine owned by in_obj and a new empty registry.
  void init(T in_obj) {
    state_machine_ = std::make_shared<::state_machine<T>>(std::move(in_obj));
    items_ = std::make_unique<data_struct<int, state_ptr>>();
  }

  // The machine, or null once disposed.
  ::state_machine<T>* state_machine() const { return state_machine_.get(); }
  int current_type() const { return current_type_; }
  state_ptr current_state() const { return state_machine_ ? state_machine_->current_state() : nullptr; }
  state_ptr prev_state() const { return state_machine_ ? state_machine_->prev_state() : nullptr; }
  int prev_type() const { return get_state_type(prev_state()); }

  // Registers a state under a type; false for a negative type, no state, a gone registry or a
  // type already registered (the first registration stands).
  bool add_state(int in_type, state_ptr in_state) {
    if (in_type < 0 || !in_state || !items_ || items_->has_item(in_type)) return false;
    return items_->add(in_type, std::move(in_state));
  }

  state_ptr get_state(int in_type) const { return items_ ? items_->get_item(in_type) : nullptr; }

  // The first type (in registration order) under which that very state is registered, or -1.
  int get_state_type(const state_ptr& in_state) const {
    if (!in_state || !items_) return -1;
    for (int type : items_->index_list()) {
      if (items_->get_item(type) == in_state) return type;
    }
    return -1;
  }

  // Changes to the state of a type; with in_check_current_type of 1 or more, only from that type.
  bool change_state(int in_type, int in_check_current_type = -1) {
    if (in_type < 0 || !state_machine_) return false;
    if (in_type == current_type_) return false;
    if (in_check_current_type > 0 && in_check_current_type != current_type_) return false;
    state_ptr s = get_state(in_type);
    if (!s) return false;
    // The old state's exit and the new state's enter already see the new type.
    current_type_ = in_type;
    const auto machine = state_machine_;
    return machine->change_state(std::move(s));
  }

  bool change_state_using_state(const state_ptr& in_state) {
    if (!state_machine_) return false;
    const int type = get_state_type(in_state);
    if (type < 0) return false;
    current_type_ = type;
    const auto machine = state_machine_;
    return machine->change_state(in_state);
  }

  bool update(float in_time_elapsed) {
    if (!state_machine_) return false;
    const auto machine = state_machine_;
    machine->update(in_time_elapsed);
    return true;
  }

  void dispose() override {
    dispose_items();
    dispose_state_machine();
  }

  bool dispose_items() {
    if (!items_) return false;
    for (int type : items_->index_list()) {
      if (state_ptr s = items_->get_item(type)) s->dispose();
    }
    items_.reset();
    return true;
  }

  bool dispose_state_machine() {
    if (!state_machine_) return false;
    state_machine_->reset();
    state_machine_.reset();
    return true;
  }

 private:
  // Shared so that a state disposing its helper mid-step cannot free the running machine.
  std::shared_ptr<::state_machine<T>> state_machine_;
  std::unique_ptr<data_struct<int, state_ptr>> items_;
  int current_type_ = -1;
};
