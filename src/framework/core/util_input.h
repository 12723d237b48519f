// util_input: the game's key, pointer and wheel reads in one place, the same on phones and
// desktops. "Released" is a key that went up during this frame (Escape is the phone's back
// key); "held" is the primary pointer (left mouse button or the first finger) down now.
#pragma once

#include "engine/core/vec2.h"

class util_input {
 public:
  static constexpr const char* TAG = "util_input";

  static util_input& instance() {
    static util_input inst;
    return inst;
  }

  bool is_esc_pressed() const;
  bool is_esc_pressed_keyboard() const;
  bool is_enter_pressed() const;
  bool is_enter_pressed_keyboard() const;
  bool is_tab_pressed() const;
  bool is_tab_pressed_keyboard() const;
  bool is_mouse_left_pressed() const;
  bool is_mouse_left_pressed_mouse() const;
  bool is_pressed_touch() const;
  // The pointer held, or Return released.
  bool is_any_key_pressed() const;
  bool is_any_key_pressed_keyboard() const;
  // This frame's vertical wheel movement.
  float mouse_delta_y() const;
  // Screen pixels, origin at the bottom left.
  engine::vec2 mouse_position() const;
  engine::vec2 mouse_position_mouse() const;
  engine::vec2 mouse_position_touch() const;

 private:
  util_input() = default;
};
