/*
 * Runs each routine as a stack of coroutine frames that share one state. Awaiting a nested routine
 * pushes its frame and switches to it; when it ends, its frame is popped and destroyed and control
 * goes straight back to the awaiting one. A wait only records its condition in the state: ready()
 * tests that condition, and resume() continues the innermost frame.
 */
#include "engine/core/routine.h"

#include "engine/core/app.h"

namespace engine {

routine& routine::operator=(routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = {};
  }
  return *this;
}

routine::~routine() {
  if (h_) h_.destroy();
}

std::coroutine_handle<> routine::await_suspend(handle_type awaiting) noexcept {
  detail::routine_state* state = awaiting.promise().state;
  // Emptied here so that the awaited routine's destructor does not destroy a frame the stack now
  // owns.
  handle_type child = release();
  child.promise().state = state;
  child.promise().parent = awaiting;
  state->stack.push_back(child);
  return child;
}

std::coroutine_handle<> routine::promise_type::final_awaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  detail::routine_state* state = p.state;
  if (p.parent) {
    // Copied out first: destroying h also ends the promise that p refers to.
    const auto parent = p.parent;
    state->stack.pop_back();
    h.destroy();
    return parent;
  }
  // The outermost frame stays on the stack until release_frames destroys it.
  state->done = true;
  return std::noop_coroutine();
}

namespace detail {

bool routine_state::ready(std::int64_t frame, double time, double unscaled_time) {
  if (stopped || done || executing || frame <= last_frame) return false;
  switch (wait) {
    case wait_kind::none:
    case wait_kind::next_frame:
      return true;
    case wait_kind::frames:
      // Counts only the calls that reach it, so a wait of 3 answers false, false, then true.
      return --frames_left <= 0;
    case wait_kind::scaled_until:
      return time >= until;
    case wait_kind::unscaled_until:
      return unscaled_time >= until;
    case wait_kind::predicate:
      return !predicate || predicate();
  }
  return true;
}

void routine_state::resume(std::int64_t frame) {
  if (stack.empty() || stopped || done) return;
  last_frame = frame;
  // Cleared before the body runs, since the body records its next wait here; clearing afterwards
  // would lose it.
  wait = wait_kind::none;
  predicate = nullptr;
  executing = true;
  stack.back().resume();
  executing = false;
}

void routine_state::release_frames() {
  // Innermost first: an outer frame no longer owns the nested one it awaits.
  while (!stack.empty()) {
    stack.back().destroy();
    stack.pop_back();
  }
}

}  // namespace detail

bool routine_handle::running() const {
  auto s = state_.lock();
  return s && !s->stopped && !s->done;
}

void routine_handle::stop() {
  // Sets a flag only: a body that is executing runs on until it suspends back to resume().
  if (auto s = state_.lock()) s->stopped = true;
}

void next_frame::await_suspend(routine::handle_type h) const noexcept {
  h.promise().state->wait = detail::wait_kind::next_frame;
}

void wait_frames::await_suspend(routine::handle_type h) const noexcept {
  auto* s = h.promise().state;
  s->wait = detail::wait_kind::frames;
  s->frames_left = frames;
}

void wait_seconds::await_suspend(routine::handle_type h) const noexcept {
  auto* s = h.promise().state;
  s->wait = detail::wait_kind::scaled_until;
  s->until = s->owner_app->time() + static_cast<double>(seconds);
}

void wait_seconds_unscaled::await_suspend(routine::handle_type h) const noexcept {
  auto* s = h.promise().state;
  s->wait = detail::wait_kind::unscaled_until;
  s->until = s->owner_app->unscaled_time() + static_cast<double>(seconds);
}

void detail::set_wait_predicate(routine::handle_type h, std::function<bool()> condition) noexcept {
  auto* s = h.promise().state;
  s->wait = detail::wait_kind::predicate;
  s->predicate = std::move(condition);
}

}  // namespace engine
