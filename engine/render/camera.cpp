/*
 * Tracks enabled cameras and converts points between screen pixels, viewport fractions and world
 * units. on_enable and on_disable maintain the shared list that all() and main() walk. The
 * conversions meet in viewport space: pixel_rect ties it to the screen and world_rect to the
 * world.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/screen.h"

namespace engine {

namespace {
std::vector<ref<camera>>& enabled_cameras() {
  static std::vector<ref<camera>> list;
  return list;
}
}  // namespace

void camera::on_enable() { enabled_cameras().emplace_back(this); }

void camera::on_disable() {
  auto& l = enabled_cameras();
  // Entries whose camera is gone are dropped in the same pass.
  l.erase(std::remove_if(l.begin(), l.end(), [this](const ref<camera>& r) { return !r || r.get() == this; }),
          l.end());
}

std::vector<camera*> camera::all() {
  std::vector<camera*> out;
  for (const auto& r : enabled_cameras()) {
    if (camera* c = r.get(); c && c->is_active_and_enabled()) out.push_back(c);
  }
  return out;
}

camera* camera::main() {
  // Asked many times a frame (every placement and camera-relative position): walked in place
  // rather than through a list made for each call.
  for (const auto& r : enabled_cameras()) {
    camera* c = r.get();
    // The list is in enabling order, so of several tagged cameras the one enabled earliest wins.
    if (c && c->is_active_and_enabled() && c->game_obj().compare_tag(main_camera_tag)) return c;
  }
  return nullptr;
}

rect camera::pixel_rect() const {
  const float w = static_cast<float>(screen::width());
  const float h = static_cast<float>(screen::height());
  return {viewport_.x * w, viewport_.y * h, viewport_.width * w, viewport_.height * h};
}

float camera::aspect() const {
  // Zero or less, such as the -1 of reset_aspect, means no aspect is set.
  if (aspect_ > 0.0f) return aspect_;
  const rect p = pixel_rect();
  return p.height > 0.0f ? p.width / p.height : 0.0f;
}

// At the origin with size 5 and aspect 2 it spans -10 to 10 across and -5 to 5 up.
rect camera::world_rect() const {
  const vec3 pos = transform().position();
  const float half_h = orthographic_size_;
  const float half_w = aspect() * orthographic_size_;
  return rect::min_max(pos.x - half_w, pos.y - half_h, pos.x + half_w, pos.y + half_h);
}

vec3 camera::viewport_to_world_point(vec3 vp) const {
  const rect r = world_rect();
  // z is not scaled: it is the distance from the camera along the axis, so vp.z = 0 lands on the
  // camera's own plane.
  return {r.x + vp.x * r.width, r.y + vp.y * r.height, transform().position().z + vp.z};
}

vec3 camera::world_to_viewport_point(vec3 world) const {
  const rect r = world_rect();
  // A view without width or height gives 0 instead of dividing by zero.
  return {r.width != 0.0f ? (world.x - r.x) / r.width : 0.0f, r.height != 0.0f ? (world.y - r.y) / r.height : 0.0f,
          world.z - transform().position().z};
}

vec3 camera::screen_to_viewport_point(vec3 s) const {
  const rect p = pixel_rect();
  return {p.width != 0.0f ? (s.x - p.x) / p.width : 0.0f, p.height != 0.0f ? (s.y - p.y) / p.height : 0.0f, s.z};
}

vec3 camera::screen_to_world_point(vec3 s) const { return viewport_to_world_point(screen_to_viewport_point(s)); }

vec3 camera::world_to_screen_point(vec3 world) const {
  const vec3 vp = world_to_viewport_point(world);
  const rect p = pixel_rect();
  return {p.x + vp.x * p.width, p.y + vp.y * p.height, vp.z};
}

}  // namespace engine
