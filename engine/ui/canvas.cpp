/*
 * Answers which canvas governs an object and fits root canvases to the screen. Canvases are found
 * by climbing parents, so a nested one takes its mode and camera from the topmost, while sorting
 * stops at the nearest that overrides it. on_enable() registers the canvas and calls
 * refresh_placement(), which rewrites the transform only when the screen, scale, camera or the
 * transform itself has changed. The two conversion functions rest on view_camera(), where null
 * means one world unit per pixel.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_layers.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {
std::vector<ref<canvas>>& enabled_canvases() {
  static std::vector<ref<canvas>> list;
  return list;
}
}  // namespace

std::vector<canvas*> canvas::all() {
  std::vector<canvas*> out;
  for (const auto& r : enabled_canvases()) {
    if (canvas* c = r.get(); c && c->is_active_and_enabled()) out.push_back(c);
  }
  return out;
}

canvas* canvas::of(const game_object& obj) {
  for (const game_object* o = &obj; o; o = o->parent()) {
    if (auto* c = o->get_component<canvas>()) return c;
  }
  return nullptr;
}

void canvas::awake() { rect_transform::of(game_obj()); }

void canvas::on_enable() {
  enabled_canvases().emplace_back(this);
  refresh_placement();
}

void canvas::on_disable() {
  auto& l = enabled_canvases();
  // Takes out refs whose canvas is gone along with this one.
  l.erase(std::remove_if(l.begin(), l.end(), [this](const ref<canvas>& r) { return !r || r.get() == this; }), l.end());
}

camera* canvas::event_camera() const {
  if (camera* c = world_camera_.get()) return c;
  return camera::main();
}

bool canvas::set_sorting_layer_name(const std::string& name) {
  if (sorting_layers::index_of(name) < 0) return false;
  sorting_layer_name_ = name;
  return true;
}

bool canvas::is_root() const {
  const game_object* p = game_obj().parent();
  // The search starts at the parent, since of() on its own object would find this canvas itself.
  return !p || !canvas::of(*p);
}

canvas* canvas::root_canvas() {
  canvas* c = this;
  while (!c->is_root()) c = canvas::of(*c->game_obj().parent());
  return c;
}

// In a chain of root, A and B where only A overrides, B sorts by A's layer and order; with no
// override the root's apply.
const canvas& canvas::sorting_canvas() const {
  const canvas* c = this;
  while (!c->override_sorting_ && !c->is_root()) c = canvas::of(*c->game_obj().parent());
  return *c;
}

int canvas::effective_sorting_layer_index() const {
  return sorting_layers::index_of(sorting_canvas().sorting_layer_name_);
}

int canvas::effective_sorting_order() const { return sorting_canvas().sorting_order_; }

bool canvas::is_overlay() const {
  const canvas* c = this;
  while (!c->is_root()) c = canvas::of(*c->game_obj().parent());
  return c->mode_ == render_mode::screen_space_overlay;
}

float canvas::scale_factor() const {
  if (const auto* s = get_component<canvas_scaler>()) return s->computed_scale_factor();
  return 1.0f;
}

const camera* canvas::view_camera() const {
  const canvas* root = this;
  while (!root->is_root()) root = canvas::of(*root->game_obj().parent());
  switch (root->mode_) {
    case render_mode::screen_space_overlay:
      return nullptr;
    // Without its render camera a camera canvas draws as an overlay, as the phone engine does.
    case render_mode::screen_space_camera:
      return root->world_camera_.get();
    case render_mode::world_space:
      return root->event_camera();
  }
  return nullptr;
}

void canvas::refresh_placement() {
  // Only a root that lives on the screen is placed; nested and world-space canvases keep the
  // transform they were given.
  if (!alive() || !is_root() || mode_ == render_mode::world_space) return;
  auto& rt = rect_transform::of(game_obj());
  const float k = scale_factor();
  const float w = static_cast<float>(screen::width());
  const float h = static_cast<float>(screen::height());
  const camera* cam = view_camera();
  placement want;
  want.screen = {w, h};
  want.scale = k;
  want.view = cam;
  if (cam) {
    // In front of its camera, filling the camera's view: UI and world share world units.
    const float world_per_pixel = h > 0.0f ? 2.0f * cam->orthographic_size() / h : 1.0f;
    // With an orthographic size of 5 and a height of 1000 pixels, a pixel is 0.01 units. At k = 2
    // the scale is 0.02 and the height below is 500, and 500 * 0.02 = 10 is the full view height.
    want.local_scale = {k * world_per_pixel, k * world_per_pixel, 1.0f};
    const vec3 c = cam->transform().position();
    want.position = {c.x, c.y, c.z + plane_distance_};
  } else {
    want.local_scale = {k, k, 1.0f};
    // The pivot is the centre, so half the screen size puts the canvas's minimum corner at the
    // world origin and makes screen pixels equal world coordinates.
    want.position = {w * 0.5f, h * 0.5f, 0.0f};
  }
  want.size_delta = {w / k, h / k};
  // Nothing it depends on changed, and nobody moved it since: the placement stands.
  if (placed_ && want == last_ && rt.anchor_min() == vec2{} && rt.anchor_max() == vec2{} &&
      rt.pivot() == vec2{0.5f, 0.5f} && rt.size_delta() == want.size_delta &&
      transform().local_euler_angles() == vec3{} && transform().local_scale() == want.local_scale &&
      transform().local_position() == last_local_ &&
      (!transform().parent() || transform().position() == want.position)) {
    return;
  }
  rt.set_anchors({0, 0}, {0, 0});
  if (rt.pivot() != vec2{0.5f, 0.5f}) rt.set_pivot({0.5f, 0.5f});
  rt.set_size_delta(want.size_delta);
  transform().set_local_euler_angles({});
  transform().set_local_scale(want.local_scale);
  transform().set_position(want.position);
  last_ = want;
  // Read back after the world position is set, so the next call can tell whether someone moved the
  // canvas in between.
  last_local_ = transform().local_position();
  placed_ = true;
}

vec3 canvas::screen_to_canvas_world(vec2 screen) const {
  const camera* cam = view_camera();
  if (!cam) return {screen.x, screen.y, 0.0f};
  const canvas* root = this;
  while (!root->is_root()) root = canvas::of(*root->game_obj().parent());
  vec3 w = cam->screen_to_world_point({screen.x, screen.y, 0.0f});
  // The point has to lie on the canvas plane, so the z from the camera is replaced by the root's.
  w.z = root->transform().position().z;
  return w;
}

vec2 canvas::canvas_world_to_screen(vec3 world) const {
  const camera* cam = view_camera();
  return cam ? cam->world_to_screen_point(world).xy() : world.xy();
}

}  // namespace engine::ui
