// Turns the window system's events into the engine's input, between frames: the left mouse
// button and motion (fingers arrive as a mouse too) become the primary pointer, which the UI
// event system polls (press, drag, release); the wheel; the keys the game reads (Escape and
// the Android back key are the back key); typed text and Backspace go to the focused input
// field; leaving, minimising and restoring the window change the app's focus (app::set_focus).
// A press and a release that arrive between the same two frames are split over two
// frames, so a quick click still reads as a press and then a release.
#pragma once

#include <SDL.h>

#include <deque>

#include "engine/core/vec2.h"

namespace engine {

class event_pump {
 public:
  struct result {
    bool quit = false;     // the window was closed
    bool resized = false;  // the window's size changed
  };

  // Reads every waiting event (and those held back from the last pump).
  result pump();
  // Feeds one event; false when it must wait for the next frame (the pointer already changed
  // its button state in this pump).
  bool feed(const SDL_Event& e, result& r);
  // Ends a pump: the next one starts a new frame.
  void next_frame() { pointer_changed_ = false; }

  // The drawable's height in pixels and its pixels per window coordinate, for turning mouse
  // coordinates (top left origin, in window units) into screen pixels (bottom left origin).
  void set_output(int height_px, float pixels_per_unit_x, float pixels_per_unit_y);
  vec2 to_screen(int x, int y) const;

 private:
  std::deque<SDL_Event> held_;
  bool pointer_changed_ = false;
  int height_ = 0;
  float ratio_x_ = 1.0f;
  float ratio_y_ = 1.0f;
};

}  // namespace engine
