// Cost of one frame of a 10,000-row vertical list view scrolled by one row per frame: the offset
// moves, the view update runs, the row leaving the window goes back to its pool and the row
// entering takes it. Compared against a frame of the same app with the list at rest.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_layers.h"
#include "engine/resources/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/framework/list_view/list_view_controller_ui_v.h"
#include "src/framework/list_view/list_view_item.h"
#include "src/framework/list_view/list_view_scroller_ui_v.h"
#include "src/framework/core/layer_mgr.h"

namespace {

struct row_data : ListView::ListViewItemInspectorData {
  explicit row_data(int v) : value(v) {}
  int value;
};

class row : public ListView::ListViewItem<row_data> {
 public:
  bool refresh() override { return data() != nullptr; }
};

class bench_list : public ListView::ListViewControllerUI_V<row_data, row> {};

bench_list* make_list(int rows) {
  engine::templates::add("prefab/bench_row", [](engine::game_object& root) {
    engine::ui::rect_transform::of(root).set_size_delta({400, 100});
    root.add_component<engine::ui::image>();
    root.add_component<row>();
  });
  auto* canvas = engine::game_object::create("canvas");
  canvas->add_component<engine::ui::canvas>()->set_sorting_layer_name("ui_top");
  canvas->add_component<engine::ui::graphic_raycaster>();
  auto* obj = engine::game_object::create("list", canvas);
  obj->set_active(false);
  engine::ui::rect_transform::of(*obj).set_size_delta({400, 700});
  auto* proto = engine::templates::instantiate("prefab/bench_row", obj);
  auto* list = obj->add_component<bench_list>();
  list->templates.emplace_back(proto);
  obj->set_active(true);
  for (int i = 0; i < rows; ++i) list->AddDataItem(std::make_shared<row_data>(i));
  list->ViewUpdate(true);
  // Moved by hand: the pointer scroller would pull the offset back on release.
  obj->get_component<ListView::ListViewScrollerUI_V>()->set_enabled(false);
  return list;
}

void BM_ListViewScrollOneRowPerFrame(benchmark::State& state) {
  engine::app a;
  layer_mgr::instance().apply_to_engine();
  bench_list* list = make_list(static_cast<int>(state.range(0)));
  float offset = 0.0f;
  for (auto _ : state) {
    offset -= 100.0f;
    if (offset < list->min_scroll_offset()) offset = 0.0f;
    list->scrollOffset = offset;
    a.step();
  }
  state.counters["rows_made"] = static_cast<double>(list->items()->size());
  engine::templates::clear();
  engine::sorting_layers::reset();
}
BENCHMARK(BM_ListViewScrollOneRowPerFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_ListViewAtRest(benchmark::State& state) {
  engine::app a;
  layer_mgr::instance().apply_to_engine();
  make_list(static_cast<int>(state.range(0)));
  for (auto _ : state) a.step();
  engine::templates::clear();
  engine::sorting_layers::reset();
}
BENCHMARK(BM_ListViewAtRest)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
