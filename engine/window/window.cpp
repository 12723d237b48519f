#include "engine/window/window.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/platform/application.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// Changes the screen's size the way a resized device screen does: every root canvas takes the
// new size and each UI rectangle below it stays where its anchors put it (the transform keeps
// a rectangle's place, so the anchored positions, parents first, are put back).
void resize_screen(int width, int height) {
  struct kept {
    ref<ui::rect_transform> rt;
    vec2 anchored;
  };
  std::vector<kept> rects;
  std::vector<ref<ui::canvas>> roots;
  for (ui::canvas* c : ui::canvas::all()) {
    if (!c->is_root() || c->mode() == ui::render_mode::world_space) continue;
    roots.emplace_back(c);
    for (ui::rect_transform* rt : c->game_obj().get_components_in_children<ui::rect_transform>(true)) {
      if (&rt->game_obj() != &c->game_obj()) rects.push_back({rt, rt->anchored_position()});
    }
  }
  screen::set_size(width, height);
  for (auto& c : roots) {
    if (c) c->refresh_placement();
  }
  for (auto& k : rects) {
    if (k.rt) k.rt->set_anchored_position(k.anchored);
  }
}

}  // namespace

bool window::display_announced() {
  for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    if (const char* s = std::getenv(v); s && *s) return true;
  }
  return false;
}

bool window::open(const std::string& title, std::string& error) {
  if (window_) return true;
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // A desktop's display only: without one SDL would fall back to drivers that show nothing.
  if (const char* chosen = std::getenv("SDL_VIDEODRIVER"); !chosen || !*chosen) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return false;
  }
  // The screen's size, shrunk (its shape kept) to what the display can show; the screen gets its
  // own size back when the window closes.
  int want_w = screen::width();
  int want_h = screen::height();
  asked_w_ = want_w;
  asked_h_ = want_h;
  if (SDL_Rect usable{}; SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    const double k = std::min({1.0, static_cast<double>(usable.w) / want_w, static_cast<double>(usable.h) / want_h});
    want_w = std::max(1, static_cast<int>(want_w * k));
    want_h = std::max(1, static_cast<int>(want_h * k));
  }
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, want_w, want_h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_) {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!window_ || !renderer_) {
    error = SDL_GetError();
    close();
    return false;
  }
  painter_ = std::make_unique<painter>(renderer_);
  title_ = title;
  SDL_StartTextInput();
  // The desktop's clipboard while the window is open (headless runs keep the in-process one).
  application::set_clipboard_hooks(
      {[] {
         char* text = SDL_GetClipboardText();
         std::string out = text ? text : "";
         SDL_free(text);
         return out;
       },
       [](const std::string& in_text) { SDL_SetClipboardText(in_text.c_str()); }});
  sync_size();
  return true;
}

void window::close() {
  if (window_) application::set_clipboard_hooks({});
  painter_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  if (window_) {
    SDL_StopTextInput();
    SDL_DestroyWindow(window_);
  }
  const bool was_open = window_ != nullptr || SDL_WasInit(SDL_INIT_VIDEO);
  if (window_ && asked_w_ > 0 && asked_h_ > 0) screen::set_size(asked_w_, asked_h_);
  window_ = nullptr;
  if (was_open) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // The last subsystem gone: SDL's own services (its desktop bus connection) go too.
  if (was_open && SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
    SDL_Quit();
  }
}

void window::sync_size() {
  int w = 0, h = 0, ww = 0, wh = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w < 1 || h < 1) return;
  SDL_GetWindowSize(window_, &ww, &wh);
  if (w != screen::width() || h != screen::height()) resize_screen(w, h);
  ratio_x_ = ww > 0 ? static_cast<float>(w) / static_cast<float>(ww) : 1.0f;
  ratio_y_ = wh > 0 ? static_cast<float>(h) / static_cast<float>(wh) : 1.0f;
  pump_.set_output(h, ratio_x_, ratio_y_);
  synced_w_ = w;
  synced_h_ = h;
}

void window::follow_resolution_request() {
  const int w = screen::width();
  const int h = screen::height();
  if (w == synced_w_ && h == synced_h_) return;
  // The game asked for another resolution (the screen's size changed without the window):
  // the window takes it, and its size event brings the screen to what the window really got.
  synced_w_ = w;
  synced_h_ = h;
  SDL_SetWindowSize(window_, std::max(1, static_cast<int>(static_cast<float>(w) / ratio_x_)),
                    std::max(1, static_cast<int>(static_cast<float>(h) / ratio_y_)));
}

void window::draw(const app& a) {
  builder_.build(a, items_);
  painter_->draw(items_, frame_builder::background());
}

void window::run(app& a, double seconds) {
  if (!window_) return;
  const double end = seconds > 0.0 ? a.unscaled_time() + seconds : std::numeric_limits<double>::infinity();
  std::string shown_scene;
  const int system = a.add_system(frame_phase::render, [this, &shown_scene](app& x) {
    if (x.active_scene() != shown_scene) {
      shown_scene = x.active_scene();
      SDL_SetWindowTitle(window_, (title_ + " - " + shown_scene).c_str());
    }
    follow_resolution_request();
    draw(x);
    SDL_RenderPresent(renderer_);
    ++frames_;
  });
  a.run_realtime([&] {
    const event_pump::result r = pump_.pump();
    if (r.resized) sync_size();
    return !r.quit && a.unscaled_time() + 1e-9 < end;
  });
  a.remove_system(system);
}

std::optional<rgba_image> window::capture(const app& a) {
  if (!window_) return std::nullopt;
  draw(a);
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w < 1 || h < 1) return std::nullopt;
  rgba_image img(w, h);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, img.pixels.data(), w * 4) != 0)
    return std::nullopt;
  for (std::size_t i = 3; i < img.pixels.size(); i += 4) img.pixels[i] = 255;  // the window is opaque
  SDL_RenderPresent(renderer_);
  return img;
}

}  // namespace engine
