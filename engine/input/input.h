// Keyboard, pointer and wheel state as the game reads it. A backend (or a test) reports events
// between frames; a key release or a wheel movement reported then reads as "this frame" for the
// whole of the next frame and is gone on the frame after. The pointer (left mouse button or the
// first finger) and the touch count are current state and read at once.
#pragma once

#include <cstdint>

#include "engine/core/vec2.h"

namespace engine {

enum class key { escape, enter, tab, space, backspace, up, down, left, right, count };

class input {
 public:
  // The key went up during this frame (Escape is the phone's back key).
  static bool get_key_up(key k);
  // The key went down during this frame.
  static bool get_key_down(key k);
  // The key is down now.
  static bool get_key(key k);
  static void press_key(key k);
  static void release_key(key k);

  // The primary pointer, in screen pixels from the bottom left.
  static vec2 pointer_position();
  static bool pointer_held();
  static void set_pointer(vec2 screen_pos, bool held);
  static int touch_count();
  static void set_touch_count(int n);
  // True when the pointer is a finger rather than a mouse.
  static bool touch_supported();
  static void set_touch_supported(bool value);

  // Vertical wheel movement reported for this frame (0 when none).
  static float wheel_delta();
  static void add_wheel(float delta);

  static void reset();
};

}  // namespace engine
