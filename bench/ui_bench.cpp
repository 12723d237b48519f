// Cost of one full UI hit test: 2,000 widgets (a button with a label each) spread over four
// overlapping canvases on different sorting layers, raycast at a point that many of them cover.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_layers.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

using namespace engine;

void BM_FullUiRaycast(benchmark::State& state) {
  app a;
  screen::set_size(1360, 768);
  sorting_layers::set_names({"bg", "Default", "ui", "popup"});
  const int widgets = static_cast<int>(state.range(0));
  const char* layers[] = {"bg", "Default", "ui", "popup"};
  for (int c = 0; c < 4; ++c) {
    auto* cv_go = game_object::create("canvas" + std::to_string(c));
    cv_go->add_component<ui::canvas>()->set_sorting_layer_name(layers[c]);
    cv_go->add_component<ui::graphic_raycaster>();
    auto* panel = game_object::create("panel", cv_go);
    ui::rect_transform::of(*panel).set_anchors({0, 0}, {1, 1});
    ui::rect_transform::of(*panel).set_size_delta({0, 0});
    for (int i = c; i < widgets; i += 4) {
      auto* b = game_object::create("btn" + std::to_string(i), panel);
      b->add_component<ui::image>();
      b->add_component<ui::button>();
      auto& rt = ui::rect_transform::of(*b);
      rt.set_anchors({0, 0}, {0, 0});
      rt.set_size_delta({120, 60});
      rt.set_anchored_position({static_cast<float>((i * 37) % 1300), static_cast<float>((i * 53) % 740)});
      auto* label = game_object::create("label", b);
      label->add_component<ui::text>()->set_raycast_target(false);
    }
  }
  auto* es = game_object::create("EventSystem")->add_component<ui::event_system>();
  ui::pointer_event_data e;
  e.position = {680, 384};
  std::vector<ui::raycast_result> hits;
  for (auto _ : state) {
    es->raycast_all(e, hits);
    benchmark::DoNotOptimize(hits.data());
  }
  state.counters["hits"] = static_cast<double>(hits.size());
  state.counters["ns_per_widget"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(widgets),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  sorting_layers::reset();
  screen::reset();
}
BENCHMARK(BM_FullUiRaycast)->Arg(2000)->Unit(benchmark::kMicrosecond);

// A frame of a still UI: 64 root canvases (each with a scaler and a panel) that nothing moves;
// the canvases only confirm that their placement stands.
void BM_FrameWithStillCanvases(benchmark::State& state) {
  app a;
  screen::set_size(1360, 768);
  const int canvases = static_cast<int>(state.range(0));
  for (int c = 0; c < canvases; ++c) {
    auto* cv_go = game_object::create("canvas" + std::to_string(c));
    cv_go->add_component<ui::canvas>();
    cv_go->add_component<ui::canvas_scaler>()->set_reference_resolution({1280, 720});
    auto* panel = game_object::create("panel", cv_go);
    ui::rect_transform::of(*panel).set_anchors({0, 0}, {1, 1});
  }
  a.step();
  for (auto _ : state) a.step();
  state.counters["ns_per_canvas"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(canvases),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  screen::reset();
}
BENCHMARK(BM_FrameWithStillCanvases)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace
