// Routines: C++20 coroutines started on a component and resumed once per frame by the app,
// after the updates and before the late updates.
//
//   engine::routine blink(float s) { co_await engine::wait_seconds{s}; ...; co_await engine::next_frame{}; }
//   handle = start_routine(blink(0.5f));
//
// A routine runs at once up to its first wait. Awaiting another routine runs that one nested,
// at once, and continues when it ends. Waits: next_frame, wait_frames, wait_seconds (scaled
// clock: stands still at time scale 0), wait_seconds_unscaled, wait_until. A routine stops when
// its handle stops it or its component is disabled or destroyed; its frame is released at the
// end of that frame.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

class app;
class component;

namespace detail {
struct routine_state;
}

class routine {
 public:
  struct promise_type {
    detail::routine_state* state = nullptr;
    std::coroutine_handle<promise_type> parent;

    routine get_return_object() { return routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct final_awaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    final_awaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    // Game logic throws nothing; an exception escaping a routine is a programming error.
    void unhandled_exception() noexcept { std::terminate(); }
  };
  using handle_type = std::coroutine_handle<promise_type>;

  routine(routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  routine& operator=(routine&& o) noexcept;
  routine(const routine&) = delete;
  routine& operator=(const routine&) = delete;
  ~routine();

  // Awaiting a routine runs it nested inside the awaiting one.
  bool await_ready() const noexcept { return !h_; }
  std::coroutine_handle<> await_suspend(handle_type awaiting) noexcept;
  void await_resume() const noexcept {}

  handle_type release() {
    auto h = h_;
    h_ = {};
    return h;
  }

 private:
  explicit routine(handle_type h) : h_(h) {}
  handle_type h_;
};

namespace detail {

enum class wait_kind { none, next_frame, frames, scaled_until, unscaled_until, predicate };

struct routine_state {
  engine::app* owner_app = nullptr;
  component* owner = nullptr;
  std::vector<routine::handle_type> stack;  // outermost first; the innermost is resumed
  wait_kind wait = wait_kind::none;
  double until = 0.0;
  std::int64_t frames_left = 0;
  std::function<bool()> predicate;
  std::int64_t last_frame = -1;
  // Its place in the frame order: routines resume by rising order, set at the start and at
  // each requeue.
  std::uint64_t order = 0;
  bool stopped = false;
  bool done = false;
  bool executing = false;

  bool ready(std::int64_t frame, double time, double unscaled_time);
  void resume(std::int64_t frame);
  void release_frames();
  ~routine_state() { release_frames(); }
};

void set_wait_predicate(routine::handle_type h, std::function<bool()> condition) noexcept;

}  // namespace detail

// Refers to a started routine without owning it.
class routine_handle {
 public:
  routine_handle() = default;
  explicit routine_handle(const std::shared_ptr<detail::routine_state>& s) : state_(s), raw_(s.get()) {}
  // True while the routine has neither finished nor been stopped.
  bool running() const;
  void stop();

 private:
  friend class component;
  // The state while it lives, without taking a share: routines are main-thread only, so a
  // state not yet expired cannot go while the caller looks at it.
  detail::routine_state* peek() const { return state_.expired() ? nullptr : raw_; }

  std::weak_ptr<detail::routine_state> state_;
  detail::routine_state* raw_ = nullptr;
};

struct next_frame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(routine::handle_type h) const noexcept;
  void await_resume() const noexcept {}
};

struct wait_frames {
  int frames = 1;
  bool await_ready() const noexcept { return frames <= 0; }
  void await_suspend(routine::handle_type h) const noexcept;
  void await_resume() const noexcept {}
};

// Seconds on the scaled clock (game speed, pause).
struct wait_seconds {
  float seconds = 0.0f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(routine::handle_type h) const noexcept;
  void await_resume() const noexcept {}
};

// Seconds of real time, whatever the time scale.
struct wait_seconds_unscaled {
  float seconds = 0.0f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(routine::handle_type h) const noexcept;
  void await_resume() const noexcept {}
};

// Resumes on the first later frame on which the condition holds.
//   co_await engine::wait_until{[&] { return ready; }};
// The condition must be trivially destructible (capture by reference, or plain values):
// GCC 12 destroys temporaries that live across a co_await twice, which for a condition owning
// memory (a captured string, a std::function) is a double free. The engine refuses those at
// compile time; keep such state in the routine's locals and capture them by reference.
template <class F>
struct wait_until {
  static_assert(std::is_trivially_destructible_v<F>,
                "wait_until: capture by reference; a condition that owns memory is unsafe across co_await");
  F condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(routine::handle_type h) const noexcept {
    detail::set_wait_predicate(h, std::function<bool()>(condition));
  }
  void await_resume() const noexcept {}
};
template <class F>
wait_until(F) -> wait_until<F>;

}  // namespace engine
