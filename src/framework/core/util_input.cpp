/*
 * Forwards every read to the engine's static input state; the plain, keyboard, mouse and touch
 * variants of a question share one source and give the same answer. Keys count on release and the
 * pointer while it is down, so a held pointer answers true frame after frame.
 */
#include "src/framework/core/util_input.h"

#include "engine/input/input.h"

using engine::input;
using engine::key;

bool util_input::is_esc_pressed() const { return is_esc_pressed_keyboard(); }
bool util_input::is_esc_pressed_keyboard() const { return input::get_key_up(key::escape); }
bool util_input::is_enter_pressed() const { return is_enter_pressed_keyboard(); }
bool util_input::is_enter_pressed_keyboard() const { return input::get_key_up(key::enter); }
bool util_input::is_tab_pressed() const { return is_tab_pressed_keyboard(); }
bool util_input::is_tab_pressed_keyboard() const { return input::get_key_up(key::tab); }
bool util_input::is_mouse_left_pressed() const { return input::pointer_held(); }
bool util_input::is_mouse_left_pressed_mouse() const { return input::pointer_held(); }
bool util_input::is_pressed_touch() const { return input::pointer_held(); }
// Mixes both kinds: true throughout a hold of the pointer, but for Enter just in the frame of its
// release.
bool util_input::is_any_key_pressed() const { return is_mouse_left_pressed() || is_any_key_pressed_keyboard(); }
bool util_input::is_any_key_pressed_keyboard() const { return input::get_key_up(key::enter); }
float util_input::mouse_delta_y() const { return input::wheel_delta(); }
engine::vec2 util_input::mouse_position() const { return input::pointer_position(); }
engine::vec2 util_input::mouse_position_mouse() const { return input::pointer_position(); }
engine::vec2 util_input::mouse_position_touch() const { return input::pointer_position(); }
