// state_machine<T>: the current, previous and global state of an owner, and a change between
// them. Re-entrant: a state's enter, exit or execute may ask for another change. A change asked
// for while one is running (from an exit or an enter) waits until that one has finished, so every
// state entered is exited exactly once, in order; a change asked for from execute runs at once.
// Main thread only.
#pragma once

#include <deque>
#include <memory>
#include <utility>

#include "src/framework/core/state.h"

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

  // Exits the current state and enters the new one. False (nothing changes) for no state at all
  // and for the state that is current (or, during a change, the one it will end in).
  bool change_state(state_ptr new_state) {
    if (!new_state || new_state == (is_changing_ ? target_state_ : current_state_)) return false;
    target_state_ = new_state;
    if (is_changing_) {
      pending_.push_back(std::move(new_state));
      return true;
    }
    is_changing_ = true;
    const int epoch = epoch_;
    apply(std::move(new_state), epoch);
    while (!pending_.empty() && epoch == epoch_) {
      state_ptr next = std::move(pending_.front());
      pending_.pop_front();
      apply(std::move(next), epoch);
    }
    is_changing_ = false;
    return true;
  }

  void revert_to_prev_state() { change_state(prev_state_); }
  bool is_in_state(const state_ptr& s) const { return s && s == current_state_; }
  // A change is running (inside an exit or an enter).
  bool is_changing() const { return is_changing_; }

  // Clears all three states and drops the changes still waiting; a change running meanwhile
  // stops after the call it is in.
  bool reset() {
    current_state_.reset();
    prev_state_.reset();
    global_state_.reset();
    target_state_.reset();
    pending_.clear();
    ++epoch_;
    return true;
  }

 private:
  void apply(state_ptr new_state, int in_epoch) {
    if (state_ptr old = current_state_) {
      prev_state_ = old;
      old->exit(owner_);
      if (in_epoch != epoch_) return;
    }
    current_state_ = new_state;
    new_state->enter(owner_);
  }

  T owner_;
  state_ptr current_state_;
  state_ptr prev_state_;
  state_ptr global_state_;
  // The state the running change (with the ones waiting) ends in.
  state_ptr target_state_;
  std::deque<state_ptr> pending_;
  bool is_changing_ = false;
  // Counts resets, so a change in progress notices that the machine was cleared under it.
  int epoch_ = 0;
};
