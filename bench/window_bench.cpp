// Frame time of the window backend drawing a busy scene: 2,000 world sprites (placeholders with
// labels) and 200 UI texts, at 1360 x 768 with SDL's software renderer into memory (the window
// under Xvfb draws the same way; a desktop's accelerated renderer is faster). Side by side:
// building the draw list alone, the whole frame with steady texts, the whole frame with every
// text changing each frame (numbers ticking), and as the reference, SDL filling the same 2,000
// rectangles directly with nothing else. Each Time is the cost of one frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/window/frame_builder.h"
#include "engine/window/offscreen_view.h"

namespace {

using namespace engine;

constexpr int sprite_count = 2000;
constexpr int text_count = 200;

struct busy_scene {
  app a;
  std::vector<ui::text*> texts;

  busy_scene() {
    screen::set_size(1360, 768);
    sorting_layers::set_names({"bg", "Default", "ui", "popup"});
    auto* cam = game_object::create("Main Camera");
    cam->set_tag(camera::main_camera_tag);
    cam->add_component<camera>()->set_orthographic_size(3.84f);  // 100 pixels per unit
    cam->transform().set_position({0, 0, -10});
    for (int i = 0; i < 40; ++i) sprites::add(sprite("unit_" + std::to_string(i), {48, 48}, 100.0f));
    for (int i = 0; i < sprite_count; ++i) {
      auto* go = game_object::create("unit");
      go->transform().set_position({static_cast<float>((i * 37) % 1300) / 100.0f - 6.5f,
                                    static_cast<float>((i * 53) % 740) / 100.0f - 3.7f, 0.0f});
      auto* sr = go->add_component<sprite_renderer>();
      sr->set_sprite("unit_" + std::to_string(i % 40));
      sr->set_sorting_order(i % 7);
    }
    auto* cv = game_object::create("hud");
    cv->add_component<ui::canvas>()->set_sorting_layer_name("ui");
    for (int i = 0; i < text_count; ++i) {
      auto* go = game_object::create("txt", cv);
      auto& rt = ui::rect_transform::of(*go);
      rt.set_anchors({0, 0}, {0, 0});
      rt.set_size_delta({160, 30});
      rt.set_anchored_position(
          {static_cast<float>((i * 97) % 1200) + 80.0f, static_cast<float>((i * 31) % 700) + 20.0f});
      auto* t = go->add_component<ui::text>();
      t->set_font_size(18);
      t->set_text("Gold <color=#FFD700>" + std::to_string(1000 + i * 7) + "</color>");
      texts.push_back(t);
    }
  }
  ~busy_scene() {
    sprites::reset();
    sorting_layers::reset();
    screen::reset();
  }
};

void BM_BuildDrawList(benchmark::State& state) {
  busy_scene s;
  frame_builder builder;
  std::vector<draw_item> items;
  for (auto _ : state) {
    builder.build(s.a, items);
    benchmark::DoNotOptimize(items.data());
  }
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMillisecond);

void BM_FrameSteadyTexts(benchmark::State& state) {
  busy_scene s;
  offscreen_view view;
  for (auto _ : state) view.draw(s.a);
}
BENCHMARK(BM_FrameSteadyTexts)->Unit(benchmark::kMillisecond);

void BM_FrameTickingTexts(benchmark::State& state) {
  busy_scene s;
  offscreen_view view;
  int tick = 0;
  for (auto _ : state) {
    ++tick;
    for (std::size_t i = 0; i < s.texts.size(); ++i)
      s.texts[i]->set_text("Gold " + std::to_string(tick * 1000 + static_cast<int>(i)));
    view.draw(s.a);
  }
}
BENCHMARK(BM_FrameTickingTexts)->Unit(benchmark::kMillisecond);

// The reference: SDL's software renderer filling 2,000 rectangles of the same size, nothing else.
void BM_ReferenceSdlRects(benchmark::State& state) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1360, 768, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  for (auto _ : state) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (int i = 0; i < sprite_count; ++i) {
      SDL_SetRenderDrawColor(r, static_cast<Uint8>(i * 7), static_cast<Uint8>(i * 13), 120, 255);
      const SDL_FRect rc{static_cast<float>((i * 37) % 1300), static_cast<float>((i * 53) % 740), 48, 48};
      SDL_RenderFillRectF(r, &rc);
    }
    SDL_RenderFlush(r);
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_ReferenceSdlRects)->Unit(benchmark::kMillisecond);

}  // namespace
