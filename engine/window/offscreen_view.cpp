/*
 * Keeps a surface, its software renderer and a painter as one set, made on demand at the screen's
 * size. Both ways of drawing call ensure_size first, and capture copies the pixels out afterwards.
 */
#include "engine/window/offscreen_view.h"

#include <cstring>

#include "engine/render/screen.h"

namespace engine {

void offscreen_view::release() {
  // The painter goes first: its destructor destroys textures that belong to the renderer, which in
  // turn draws into the surface.
  painter_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  if (surface_) SDL_FreeSurface(surface_);
  surface_ = nullptr;
}

bool offscreen_view::ensure_size() {
  const int w = screen::width();
  const int h = screen::height();
  if (surface_ && surface_->w == w && surface_->h == h) return true;
  release();
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface_) return false;
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    // Dropping the surface too keeps the early return valid: a surface of the right size means
    // renderer and painter exist.
    release();
    return false;
  }
  painter_ = std::make_unique<painter>(renderer_);
  return true;
}

bool offscreen_view::draw(const app& a) {
  if (!ensure_size()) return false;
  builder_.build(a, items_);
  painter_->draw(items_, frame_builder::background());
  return true;
}

bool offscreen_view::paint(const std::vector<draw_item>& items, color background) {
  if (!ensure_size()) return false;
  painter_->draw(items, background);
  return true;
}

rgba_image offscreen_view::capture() const {
  if (!surface_) return {};
  rgba_image img(surface_->w, surface_->h);
  SDL_LockSurface(surface_);
  for (int y = 0; y < surface_->h; ++y) {
    // Rows are copied singly because the pitch may exceed width times 4.
    std::memcpy(img.at(0, y),
                static_cast<const std::uint8_t*>(surface_->pixels) +
                    static_cast<std::size_t>(y) * static_cast<std::size_t>(surface_->pitch),
                static_cast<std::size_t>(surface_->w) * 4u);
  }
  SDL_UnlockSurface(surface_);
  for (std::size_t i = 3; i < img.pixels.size(); i += 4) img.pixels[i] = 255;
  return img;
}

}  // namespace engine
