// Drives the UI the way a finger does, for tests and tools: each call moves the input's pointer
// and feeds the event system at once, so the hit test, press, drag and click rules are the real
// ones. Points are the centre of an object's rectangle on screen. An event system is made when
// the scene has none. back_key() reports the Escape (back) key released: it reads as released
// during the next frame, as a real key would.
#pragma once

#include <string_view>

#include "engine/core/vec2.h"
#include "engine/input/input.h"

namespace engine {
class game_object;
}

namespace engine::ui {

class event_system;

event_system& ensure_event_system();
// The screen point at the centre of the object's rectangle (its position seen by the main
// camera when it has no rectangle).
vec2 screen_point_of(const game_object& obj);

// Puts the finger down on the object; true when the top-most thing under it is the object or
// lies inside it.
bool press(game_object* obj);
bool press_at(vec2 screen);
// Moves a held finger (or a hovering pointer).
void move_to(vec2 screen);
// Lifts the finger where it is; true when that delivered a click.
bool release();
// Lifts the finger over the object.
bool release(game_object* obj);
// Press and release on the object; true when a click was delivered.
bool click(game_object* obj);
bool click_at(vec2 screen);
// Press on the object, move by `delta` pixels in `steps` moves, release. True when a drag began.
bool drag(game_object* obj, vec2 delta, int steps = 4);
// The wheel over the object (positive: away from the player).
void scroll(game_object* obj, float delta);
// Focuses the input field on the object and types the text; false when nothing was typed.
bool type_text(game_object* obj, std::string_view text);

void back_key();
void key_up(key k);

}  // namespace engine::ui
