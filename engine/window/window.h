// The desktop window backend: a resizable SDL window over the game's frames. Each frame it
// draws the scene (frame_builder -> painter) in the render phase and presents it; between
// frames it reads the window's events into the engine's input (event_pump) and keeps the
// screen's size (and with it the safe area and every canvas's scaling) equal to the window's
// drawable size; a resolution the game asks for through the screen resizes the window. run()
// paces frames to the app's target frame rate. One window at a time; it owns the SDL video
// session from open() to close().
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/window/draw_item.h"
#include "engine/window/event_pump.h"
#include "engine/window/frame_builder.h"
#include "engine/window/painter.h"
#include "engine/window/rgba_image.h"

namespace engine {

class app;

class window {
 public:
  window() = default;
  ~window() { close(); }
  window(const window&) = delete;
  window& operator=(const window&) = delete;

  // Whether a display is announced to this process (DISPLAY or WAYLAND_DISPLAY is set).
  static bool display_announced();

  // Opens a window of the screen's size (shrunk, its shape kept, to fit a smaller display) on the
  // desktop's display (X11 or Wayland); false, with the reason in `error`, when no display can be
  // reached or SDL fails. Closing gives the screen back the size it had before.
  bool open(const std::string& title, std::string& error);
  bool is_open() const { return window_ != nullptr; }
  void close();

  // Runs the app's frames in real time, drawing each, until the window is closed, the app
  // quits, or `seconds` of real time have passed (0: no limit).
  void run(app& a, double seconds = 0.0);
  // Draws the scene as it stands (the last frame's picture when called after run) and reads
  // it back.
  std::optional<rgba_image> capture(const app& a);

  std::int64_t frames_drawn() const { return frames_; }
  // The SDL window while open (tests resize it and address events to it), else null.
  SDL_Window* native() const { return window_; }
  const painter* get_painter() const { return painter_.get(); }

 private:
  void sync_size();
  void follow_resolution_request();
  void draw(const app& a);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<painter> painter_;
  frame_builder builder_;
  std::vector<draw_item> items_;
  event_pump pump_;
  std::string title_;  // the scene's name follows it in the title bar
  int asked_w_ = 0;    // the screen's size before the window opened, put back when it closes
  int asked_h_ = 0;
  int synced_w_ = 0;   // the screen's size as last taken from the window
  int synced_h_ = 0;
  float ratio_x_ = 1.0f;  // drawable pixels per window coordinate
  float ratio_y_ = 1.0f;
  std::int64_t frames_ = 0;
};

}  // namespace engine
