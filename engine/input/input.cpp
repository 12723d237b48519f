/*
 * Keeps all input in one process-wide state and answers per-frame questions by comparing frame
 * numbers. A reported key edge or wheel movement is stamped with the frame it belongs to, and a
 * query is true only while the current frame equals that stamp, so nothing needs clearing at a
 * frame's end. Held keys, the pointer and touches carry no stamp and change at once.
 */
#include "engine/input/input.h"

#include <array>
#include <cstddef>

#include "engine/core/app.h"

namespace engine {

namespace {

// Stamps start at this value because current_frame() is 0 without an app, where a zero stamp would
// read as an event.
constexpr std::int64_t never = -1;

struct input_state {
  std::array<std::int64_t, static_cast<std::size_t>(key::count)> up_frame{};
  std::array<std::int64_t, static_cast<std::size_t>(key::count)> down_frame{};
  std::array<bool, static_cast<std::size_t>(key::count)> held{};
  vec2 pointer{};
  bool pointer_held = false;
  int touches = 0;
  bool touch_supported = false;
  float wheel = 0.0f;
  std::int64_t wheel_frame = never;
  input_state() {
    up_frame.fill(never);
    down_frame.fill(never);
  }
};

input_state& state() {
  static input_state s;
  return s;
}

std::int64_t current_frame() {
  const app* a = app::current();
  return a ? a->frame_count() : 0;
}

// An event reported now belongs to the next frame that runs (or the present without an app).
std::int64_t reporting_frame() {
  // With a frame count of 41 the event is stamped 42. Without an app both frame functions give 0,
  // so an event reads at once and stays until reset() or a new app.
  const app* a = app::current();
  return a ? a->frame_count() + 1 : 0;
}

std::size_t idx(key k) { return static_cast<std::size_t>(k); }

}  // namespace

// The range check comes first, since key::count would index one past the arrays.
bool input::get_key_up(key k) { return k < key::count && state().up_frame[idx(k)] == current_frame(); }
bool input::get_key_down(key k) { return k < key::count && state().down_frame[idx(k)] == current_frame(); }
bool input::get_key(key k) { return k < key::count && state().held[idx(k)]; }

void input::press_key(key k) {
  if (k >= key::count) return;
  state().held[idx(k)] = true;
  state().down_frame[idx(k)] = reporting_frame();
}

void input::release_key(key k) {
  if (k >= key::count) return;
  // Only the held flag is cleared; the down stamp stays, so a press and release before the same
  // frame still read as both edges.
  state().held[idx(k)] = false;
  state().up_frame[idx(k)] = reporting_frame();
}

vec2 input::pointer_position() { return state().pointer; }
bool input::pointer_held() { return state().pointer_held; }

void input::set_pointer(vec2 screen_pos, bool held) {
  auto& s = state();
  s.pointer = screen_pos;
  s.pointer_held = held;
  // With touch support a held pointer means at least one finger: 0 becomes 1, a count of 2 stays
  // 2, and letting go gives 0.
  if (s.touch_supported) s.touches = held ? (s.touches < 1 ? 1 : s.touches) : 0;
}

int input::touch_count() { return state().touches; }
void input::set_touch_count(int n) { state().touches = n < 0 ? 0 : n; }
bool input::touch_supported() { return state().touch_supported; }
void input::set_touch_supported(bool value) { state().touch_supported = value; }

float input::wheel_delta() { return state().wheel_frame == current_frame() ? state().wheel : 0.0f; }

void input::add_wheel(float delta) {
  auto& s = state();
  const std::int64_t f = reporting_frame();
  // The first report for a frame drops the older sum; later ones add up, so 1.0 and 0.5 read as
  // 1.5.
  if (s.wheel_frame != f) {
    s.wheel = 0.0f;
    s.wheel_frame = f;
  }
  s.wheel += delta;
}

void input::reset() { state() = input_state{}; }

}  // namespace engine
