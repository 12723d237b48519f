#include "engine/ui/graphic_raycaster.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/kind_cache.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {

struct walk_context {
  const canvas* owner;
  const game_object* start = nullptr;
  vec3 point;  // canvas world space
  vec2 screen;
  int depth = 0;
  std::vector<const rect_mask_2d*> masks;
  std::vector<raycast_result>* out;
  graphic_raycaster* module;
  bool overlay;
  int layer;
  int order;
};

// The point in the object's local space, from the point in its parent's: the common UI case (no
// rotation) is a subtraction and a division; anything else asks the transform.
vec3 to_local(const engine::transform& t, vec3 parent_point, vec3 world_point) {
  const vec3 e = t.local_euler_angles();
  const vec3 s = t.local_scale();
  if (e.x != 0.0f || e.y != 0.0f || e.z != 0.0f || s.x == 0.0f || s.y == 0.0f || s.z == 0.0f) {
    return t.inverse_transform_point(world_point);
  }
  const vec3 p = t.local_position();
  return {(parent_point.x - p.x) / s.x, (parent_point.y - p.y) / s.y, (parent_point.z - p.z) / s.z};
}

enum kind_flags : unsigned { k_graphic = 1, k_rect = 2, k_group = 4, k_mask = 8, k_canvas = 16 };

// What a component is to the hit test.
unsigned kind_of(component* c) {
  return cached_kind(*c, [](const component& x) {
    unsigned k = 0;
    if (dynamic_cast<const graphic*>(&x)) k |= k_graphic;
    if (dynamic_cast<const rect_transform*>(&x)) k |= k_rect;
    if (dynamic_cast<const canvas_group*>(&x)) k |= k_group;
    if (dynamic_cast<const rect_mask_2d*>(&x)) k |= k_mask;
    if (dynamic_cast<const canvas*>(&x)) k |= k_canvas;
    return k;
  });
}

// One object and its subtree, in drawing order (parents before children, siblings in order).
// `local` is the hit point in this object's space, `parent_size` its parent's rectangle size.
void walk(game_object& o, const canvas* current, bool pass_allowed, vec3 local, vec2 parent_size, walk_context& ctx) {
  bool allowed = pass_allowed;
  const std::size_t masks_before = ctx.masks.size();
  rect_transform* rt = nullptr;
  graphic* graphics[4];  // an object draws one graphic; a few more are tolerated, not expected
  int graphic_count = 0;
  for (const auto& c : o.components()) {
    component* raw = c.get();
    if (!raw->alive()) continue;
    const unsigned k = kind_of(raw);
    if (k == 0) continue;
    // Each kind derives from component alone, so the downcasts are plain offsets.
    if (k & k_canvas) {
      auto* cv = static_cast<canvas*>(raw);
      // A canvas with sorting of its own draws apart: neither its graphics nor their depths
      // belong to this walk.
      if (&o != ctx.start && cv->override_sorting() && cv != ctx.owner) {
        ctx.masks.resize(masks_before);
        return;
      }
    }
    if (k & k_graphic) {
      auto* g = static_cast<graphic*>(raw);
      if (g->is_active_and_enabled() && graphic_count < 4) graphics[graphic_count++] = g;
    }
    if (k & k_rect) rt = static_cast<rect_transform*>(raw);
    if (k & k_group) {
      auto* grp = static_cast<canvas_group*>(raw);
      if (grp->is_active_and_enabled()) {
        allowed = grp->ignore_parent_groups() ? grp->blocks_raycasts() : (allowed && grp->blocks_raycasts());
      }
    }
    if (k & k_mask) {
      auto* m = static_cast<rect_mask_2d*>(raw);
      if (m->is_active_and_enabled()) ctx.masks.push_back(m);
    }
  }
  const rect own = rt ? rt->rect_for_parent_size(parent_size) : rect{};
  for (int i = 0; i < graphic_count; ++i) {
    graphic* g = graphics[i];
    const int d = ctx.depth++;
    g->set_depth(d);
    if (current != ctx.owner || !allowed || !g->raycast_target() || !rt) continue;
    if (!g->raycast_local(local.xy(), own)) continue;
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
    for (const auto& c : child.components()) {
      if (c->alive() && (kind_of(c.get()) & k_canvas)) {
        next = static_cast<canvas*>(c.get());
        break;
      }
    }
    walk(child, next, allowed, to_local(*child_t, local, ctx.point), own.size(), ctx);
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
  walk_context ctx{own, &sorting_root.game_obj(), own->screen_to_canvas_world(e.position), e.position, 0, {}, &results, this, own->is_overlay(),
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
  vec2 start_parent_size{};
  if (const rect_transform* srt = start.get_component<rect_transform>()) {
    if (const rect_transform* p = srt->parent_rect()) start_parent_size = p->size();
  }
  walk(start, canvas::of(start), allowed, start.transform().inverse_transform_point(ctx.point), start_parent_size,
       ctx);
  std::stable_sort(results.begin() + static_cast<std::ptrdiff_t>(first), results.end(),
                   [](const raycast_result& a, const raycast_result& b) { return a.depth > b.depth; });
  for (std::size_t i = first; i < results.size(); ++i) results[i].index = static_cast<int>(i - first);
}

}  // namespace engine::ui
