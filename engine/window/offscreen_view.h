// The scene drawn into a picture in memory, with SDL's software renderer: no display needed.
// Headless screenshots, the drawing tests and the frame-time benchmark use it. It follows the
// screen's size: a size change makes a new picture at the next draw.
#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/window/draw_item.h"
#include "engine/window/frame_builder.h"
#include "engine/window/painter.h"
#include "engine/window/rgba_image.h"

namespace engine {

class app;

class offscreen_view {
 public:
  offscreen_view() = default;
  ~offscreen_view() { release(); }
  offscreen_view(const offscreen_view&) = delete;
  offscreen_view& operator=(const offscreen_view&) = delete;

  // Builds and paints the scene of `a` as it stands; false when no picture could be made.
  bool draw(const app& a);
  // Paints a prepared list (the benchmark separates building from painting).
  bool paint(const std::vector<draw_item>& items, color background);
  // The last drawn picture (empty before the first draw).
  rgba_image capture() const;

  const painter* get_painter() const { return painter_.get(); }
  const std::vector<draw_item>& items() const { return items_; }

 private:
  bool ensure_size();
  void release();

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<painter> painter_;
  frame_builder builder_;
  std::vector<draw_item> items_;
};

}  // namespace engine
