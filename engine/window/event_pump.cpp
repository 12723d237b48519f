/*
 * Drains SDL's queue once a frame and turns each event into calls on the input state, the UI event
 * system, the focused input field or the app's focus. pump opens a frame, puts the events held
 * back earlier ahead of the new ones, and feeds them in order until feed refuses one; that event
 * and those behind it stay in held_ for the next pump. Pointer positions go through to_screen,
 * which uses the height and ratios last given to set_output, so these must follow the drawable's
 * size.
 */
#include "engine/window/event_pump.h"

#include <optional>

#include "engine/core/app.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"

namespace engine {

namespace {

// Two SDL keys may share one engine key, such as Return and keypad Enter; keys the engine does not
// read give nullopt and are dropped.
std::optional<key> key_of(SDL_Keycode k) {
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return key::escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return key::enter;
    case SDLK_TAB:
      return key::tab;
    case SDLK_SPACE:
      return key::space;
    case SDLK_BACKSPACE:
      return key::backspace;
    case SDLK_UP:
      return key::up;
    case SDLK_DOWN:
      return key::down;
    case SDLK_LEFT:
      return key::left;
    case SDLK_RIGHT:
      return key::right;
    default:
      return std::nullopt;
  }
}

// Leaving the window or minimising it sends the app to the background; coming back to it (a
// restored window takes the focus again) brings it back.
std::optional<bool> focus_of(std::uint8_t in_window_event) {
  switch (in_window_event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      return false;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
      return true;
    default:
      // Other window events, such as a move or a resize, leave the focus as it is.
      return std::nullopt;
  }
}

void set_app_focus(bool in_has_focus) {
  if (app* a = app::current()) a->set_focus(in_has_focus);
}

// Being selected is not enough: the field must also report itself focused, otherwise the answer is
// null.
ui::input_field* focused_field() {
  ui::event_system* es = ui::event_system::current();
  game_object* sel = es ? es->current_selected_game_object() : nullptr;
  auto* f = sel ? sel->get_component<ui::input_field>() : nullptr;
  return f && f->is_focused() ? f : nullptr;
}

}  // namespace

// A ratio of zero or less falls back to 1, so coordinates never collapse onto one edge.
void event_pump::set_output(int height_px, float pixels_per_unit_x, float pixels_per_unit_y) {
  height_ = height_px;
  ratio_x_ = pixels_per_unit_x > 0.0f ? pixels_per_unit_x : 1.0f;
  ratio_y_ = pixels_per_unit_y > 0.0f ? pixels_per_unit_y : 1.0f;
}

// Scales to pixels, then flips y: with a height of 1600 and a ratio of 2, y = 100 becomes 1600 -
// 200 = 1400.
vec2 event_pump::to_screen(int x, int y) const {
  return {static_cast<float>(x) * ratio_x_, static_cast<float>(height_) - static_cast<float>(y) * ratio_y_};
}

bool event_pump::feed(const SDL_Event& e, result& r) {
  switch (e.type) {
    case SDL_QUIT:
      r.quit = true;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) r.resized = true;
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) r.quit = true;
      if (auto focus = focus_of(e.window.event)) set_app_focus(*focus);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      set_app_focus(false);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      set_app_focus(true);
      break;
    case SDL_MOUSEMOTION:
      input::set_pointer(to_screen(e.motion.x, e.motion.y), input::pointer_held());
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.button != SDL_BUTTON_LEFT) break;
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      // The button state already matches, so only the position moves and the frame's one button
      // change is not used up.
      if (down == input::pointer_held()) {
        input::set_pointer(to_screen(e.button.x, e.button.y), down);
        break;
      }
      // Refused before any state is touched, because the same event is fed again next frame.
      if (pointer_changed_) return false;
      pointer_changed_ = true;
      input::set_pointer(to_screen(e.button.x, e.button.y), down);
      break;
    }
    case SDL_MOUSEWHEEL: {
      float dy = e.wheel.preciseY;
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dy = -dy;
      if (dy != 0.0f) input::add_wheel(dy);
      break;
    }
    case SDL_KEYDOWN:
      // Handled before the repeat check, so holding Backspace goes on deleting while press_key
      // hears the first press only.
      if (e.key.keysym.sym == SDLK_BACKSPACE) {
        if (ui::input_field* f = focused_field()) f->backspace();
      }
      if (e.key.repeat) break;
      if (auto k = key_of(e.key.keysym.sym)) input::press_key(*k);
      break;
    case SDL_KEYUP:
      if (auto k = key_of(e.key.keysym.sym)) input::release_key(*k);
      break;
    case SDL_TEXTINPUT:
      if (ui::event_system* es = ui::event_system::current()) es->process_text(e.text.text);
      break;
    default:
      break;
  }
  return true;
}

event_pump::result event_pump::pump() {
  result r;
  next_frame();
  std::deque<SDL_Event> waiting;
  waiting.swap(held_);
  SDL_Event e;
  while (SDL_PollEvent(&e)) waiting.push_back(e);
  while (!waiting.empty()) {
    // The refused event is not popped; later events wait behind it, even plain motion, so nothing
    // overtakes a release.
    if (!feed(waiting.front(), r)) break;
    waiting.pop_front();
  }
  // What could not be taken this frame keeps its order for the next one.
  held_ = std::move(waiting);
  return r;
}

}  // namespace engine
