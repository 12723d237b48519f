// Cost of one full UI hit test: 2,000 widgets (a button with a label each) spread over four
// overlapping canvases on different sorting layers, raycast at a point that many of them cover.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_layers.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"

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

// A list panel as the game's popups hold them: a column of rows that fits its content, each row
// a horizontal group of an icon and two labels. Rebuilt every frame (as a layout refresh does
// whenever any feature asks), with nothing changed, with one label changed, and laid out from
// scratch each time; side by side, per row.
struct list_panel {
  ui::rect_transform* root = nullptr;
  std::vector<ui::text*> labels;
};

list_panel make_list_panel(int rows) {
  list_panel p;
  auto* cv = game_object::create("canvas");
  cv->add_component<ui::canvas>();
  auto* list = game_object::create("list", cv);
  ui::rect_transform::of(*list);
  auto* column = list->add_component<ui::vertical_layout_group>();
  column->spacing = 4;
  column->padding = {8, 8, 8, 8};
  column->child_control_width = true;
  column->child_control_height = true;
  column->child_force_expand_width = true;
  list->add_component<ui::content_size_fitter>()->vertical_fit = ui::fit_mode::preferred_size;
  for (int r = 0; r < rows; ++r) {
    auto* row = game_object::create("row" + std::to_string(r), list);
    ui::rect_transform::of(*row);
    auto* line = row->add_component<ui::horizontal_layout_group>();
    line->spacing = 6;
    line->child_control_width = true;
    line->child_control_height = true;
    line->child_alignment = ui::text_anchor::middle_left;
    auto* icon = game_object::create("icon", row);
    ui::rect_transform::of(*icon);
    icon->add_component<ui::image>();
    auto* size = icon->add_component<ui::layout_element>();
    size->preferred_width = 40;
    size->preferred_height = 40;
    for (int k = 0; k < 2; ++k) {
      auto* label_go = game_object::create("label", row);
      ui::rect_transform::of(*label_go);
      auto* label = label_go->add_component<ui::text>();
      label->set_text("item " + std::to_string(r) + (k ? " x" + std::to_string(r * 7) : ""));
      label->set_font_size(20);
      p.labels.push_back(label);
    }
  }
  p.root = &ui::rect_transform::of(*list);
  ui::layout_rebuilder::force_rebuild_layout_immediate(*p.root);
  return p;
}

// in_change: 0 nothing changes, 1 one label changes each frame, 2 everything is laid out again
// (every object marked changed, as a first layout is).
void layout_rebuild(benchmark::State& state, int in_change) {
  app a;
  const int rows = static_cast<int>(state.range(0));
  list_panel p = make_list_panel(rows);
  std::size_t turn = 0;
  std::vector<engine::transform*> all;
  for (engine::transform* row : p.root->transform().children()) {
    all.push_back(row);
    for (engine::transform* c : row->children()) all.push_back(c);
  }
  for (auto _ : state) {
    if (in_change == 1) p.labels[turn++ % p.labels.size()]->set_text("count " + std::to_string(turn));
    if (in_change == 2) {
      p.root->transform().note_change();
      for (engine::transform* t : all) t->note_change();
    }
    ui::layout_rebuilder::force_rebuild_layout_immediate(*p.root);
  }
  state.counters["ns_per_row"] = benchmark::Counter(static_cast<double>(state.iterations()) * rows,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_LayoutRebuildStill(benchmark::State& state) { layout_rebuild(state, 0); }
BENCHMARK(BM_LayoutRebuildStill)->Arg(50)->Unit(benchmark::kMicrosecond);
void BM_LayoutRebuildOneLabel(benchmark::State& state) { layout_rebuild(state, 1); }
BENCHMARK(BM_LayoutRebuildOneLabel)->Arg(50)->Unit(benchmark::kMicrosecond);
void BM_LayoutRebuildEverything(benchmark::State& state) { layout_rebuild(state, 2); }
BENCHMARK(BM_LayoutRebuildEverything)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
