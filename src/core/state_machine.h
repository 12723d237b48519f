// state_machine<T>: the current, previous and global state of an owner, and a change between
// them. Re-entrant: a state's enter or execute may change state again. Main thread only.
#pragma once

#include <memory>
#include <utility>

#include "src/core/state.h"

template <class T>
class state_machine {
 public:
  using state_ptr = std::shared_ptr<state<T>>;

  explicit state_machine(T in_owner) : owner_(std::move(in_owner)) {}

  // Writing a state through these only stores it; nothing is called.
  const state_ptr& current_state() const { return current_state_; }
  void set_current_state(state_ptr s) { current_state_ = std::move(s); }
  const state_ptr& prev_state() const { return prev_state_; }
  void set_prev_state(state_ptr s) { prev_state_ = std::move(s); }
  const state_ptr& global_state() const { return global_state_; }
  void set_global_state(state_ptr s) { global_state_ = std::move(s); }

  // Steps the global state, then the current one (read after the global state ran).
  void update(float in_time_elapsed) {
    if (state_ptr g = global_state_) g->execute(owner_, in_time_elapsed);
    if (state_ptr c = current_state_) c->execute(owner_, in_time_elapsed);
  }

  // Exits the current state and enters the new one. False (nothing changes) for the current
  // state itself and for no state at all.
  bool change_state(state_ptr new_state) {
    if (!new_state || new_state == current_state_) return false;
    if (state_ptr old = current_state_) {
      prev_state_ = old;
      old->exit(owner_);
    }
    current_state_ = new_state;
    new_state->enter(owner_);
    return true;
  }

  void revert_to_prev_state() { change_state(prev_state_); }
  bool is_in_state(const state_ptr& s) const { return s && s == current_state_; }

  bool reset() {
    current_state_.reset();
    prev_state_.reset();
    global_state_.reset();
    return true;
  }

 private:
  T owner_;
  state_ptr current_state_;
  state_ptr prev_state_;
  state_ptr global_state_;
};
