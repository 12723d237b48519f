#include "engine/ui/graphic_raycaster.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask_2d.h"

namespace engine::ui {

namespace {

struct walk_context {
  const canvas* owner;
  vec3 point;
  vec2 screen;
  int depth = 0;
  std::vector<const rect_mask_2d*> masks;
  std::vector<raycast_result>* out;
  graphic_raycaster* module;
  bool overlay;
  int layer;
  int order;
};

void walk(game_object& o, const canvas* current, bool pass_allowed, walk_context& ctx) {
  bool allowed = pass_allowed;
  for (canvas_group* g : o.get_components<canvas_group>()) {
    if (!g->is_active_and_enabled()) continue;
    allowed = g->ignore_parent_groups() ? g->blocks_raycasts() : (allowed && g->blocks_raycasts());
  }
  std::size_t masks_before = ctx.masks.size();
  for (const auto& c : o.components()) {
    if (!c->alive()) continue;
    if (auto* m = dynamic_cast<rect_mask_2d*>(c.get()); m && m->is_active_and_enabled()) ctx.masks.push_back(m);
  }
  for (const auto& c : o.components()) {
    if (!c->alive()) continue;
    auto* g = dynamic_cast<graphic*>(c.get());
    if (!g || !g->is_active_and_enabled()) continue;
    const int d = ctx.depth++;
    g->set_depth(d);
    if (current != ctx.owner || !allowed || !g->raycast_target()) continue;
    if (!g->raycast(ctx.point)) continue;
    bool clipped = false;
    for (const rect_mask_2d* m : ctx.masks) {
      if (!m->contains(ctx.point)) {
        clipped = true;
        break;
      }
    }
    if (clipped) continue;
    raycast_result r;
    r.game_obj = &o;
    r.hit_graphic = g;
    r.hit_canvas = const_cast<canvas*>(ctx.owner);
    r.module = ctx.module;
    r.screen_position = ctx.screen;
    r.world_position = ctx.point;
    r.overlay = ctx.overlay;
    r.sorting_layer = ctx.layer;
    r.sorting_order = ctx.order;
    r.depth = d;
    ctx.out->push_back(r);
  }
  for (engine::transform* child_t : o.transform().children()) {
    game_object& child = child_t->game_obj();
    if (!child.alive() || !child.active_self()) continue;
    const canvas* next = current;
    if (auto* cv = child.get_component<canvas>()) {
      // A canvas with sorting of its own draws apart: neither its graphics nor their depths
      // belong to this walk.
      if (cv->override_sorting() && cv != ctx.owner) continue;
      next = cv;
    }
    walk(child, next, allowed, ctx);
  }
  ctx.masks.resize(masks_before);
}

}  // namespace

canvas* graphic_raycaster::get_canvas() const { return get_component<canvas>(); }

void graphic_raycaster::raycast(const pointer_event_data& e, std::vector<raycast_result>& results) {
  canvas* own = get_canvas();
  if (!own || !own->is_active_and_enabled() || !is_active_and_enabled()) return;
  if (canvas* root = own->root_canvas()) root->refresh_placement();
  // Depths count from the canvas whose sorting this one shares, so nested canvases interleave
  // with their parent's graphics as they are drawn.
  const canvas& sorting_root = own->sorting_canvas();
  walk_context ctx{own, own->screen_to_canvas_world(e.position), e.position, 0, {}, &results, this, own->is_overlay(),
                   own->effective_sorting_layer_index(), own->effective_sorting_order()};
  const std::size_t first = results.size();
  game_object& start = sorting_root.game_obj();
  // Masks and groups above the sorting root still apply.
  bool allowed = true;
  if (game_object* p = start.parent()) {
    allowed = canvas_group::allows_raycasts(*p);
    for (game_object* a = p; a; a = a->parent()) {
      for (auto* m : a->get_components<rect_mask_2d>()) {
        if (m->is_active_and_enabled()) ctx.masks.push_back(m);
      }
    }
  }
  walk(start, canvas::of(start), allowed, ctx);
  std::stable_sort(results.begin() + static_cast<std::ptrdiff_t>(first), results.end(),
                   [](const raycast_result& a, const raycast_result& b) { return a.depth > b.depth; });
  for (std::size_t i = first; i < results.size(); ++i) results[i].index = static_cast<int>(i - first);
}

}  // namespace engine::ui
