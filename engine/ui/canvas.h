// A UI canvas: the root of a tree of UI graphics, drawn on a sorting layer at an order within
// it. A root canvas in screen space spans the screen: its rectangle is the screen size divided
// by its scale factor (from its canvas scaler). An overlay's space is screen pixels, bottom left
// at (0, 0); a camera canvas stands plane_distance in front of its render camera, scaled to fill
// the camera's view, so its space is world units (without a render camera it acts as an
// overlay). A world-space canvas keeps its own placement and is seen through its render camera
// (or the main camera). A nested canvas
// draws with its parent canvas's sorting unless it overrides sorting.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec2.h"
#include "engine/core/vec3.h"
#include "engine/render/camera.h"

namespace engine::ui {

enum class render_mode { screen_space_overlay, screen_space_camera, world_space };

class canvas : public component {
 public:
  static constexpr const char* TAG = "engine.ui.canvas";

  // Every enabled canvas whose object is active, in the order they were enabled.
  static std::vector<canvas*> all();
  // The nearest canvas on the object or above it, or null.
  static canvas* of(const game_object& obj);

  render_mode mode() const { return mode_; }
  void set_render_mode(render_mode m) { mode_ = m; }
  camera* world_camera() const { return world_camera_.get(); }
  void set_world_camera(camera* c) { world_camera_ = ref<camera>(c); }
  // The camera through which a world-space canvas is seen: the render camera, else the main one.
  camera* event_camera() const;
  // The camera that places this canvas's tree: the render camera of a camera canvas, the event
  // camera of a world-space one, null for an overlay (or a camera canvas without its camera).
  const camera* view_camera() const;
  float plane_distance() const { return plane_distance_; }
  void set_plane_distance(float d) { plane_distance_ = d; }

  // Own sorting values (used when this is a root canvas or overrides sorting).
  const std::string& sorting_layer_name() const { return sorting_layer_name_; }
  bool set_sorting_layer_name(const std::string& name);
  int sorting_order() const { return sorting_order_; }
  void set_sorting_order(int o) { sorting_order_ = o; }
  bool override_sorting() const { return override_sorting_; }
  void set_override_sorting(bool v) { override_sorting_ = v; }

  bool is_root() const;
  canvas* root_canvas();
  // The canvas whose sorting this one draws with (itself when root or overriding).
  const canvas& sorting_canvas() const;
  // Effective values after inheritance; the layer index is -1 for a name no longer known.
  int effective_sorting_layer_index() const;
  int effective_sorting_order() const;
  bool is_overlay() const;

  float scale_factor() const;
  // Places a screen-space root canvas over the screen (called before every hit test and each
  // frame); nothing for other canvases. Costs a comparison when neither the screen, the
  // scaler, the camera nor the canvas's own placement changed since the last time.
  void refresh_placement();

  // A screen point in this canvas's world space (screen pixels for screen-space canvases).
  vec3 screen_to_canvas_world(vec2 screen) const;
  vec2 canvas_world_to_screen(vec3 world) const;

 protected:
  void awake() override;
  void on_enable() override;
  void on_disable() override;
  void late_update() override { refresh_placement(); }

 private:
  render_mode mode_ = render_mode::screen_space_overlay;
  ref<camera> world_camera_;
  float plane_distance_ = 100.0f;
  std::string sorting_layer_name_ = "Default";
  int sorting_order_ = 0;
  bool override_sorting_ = false;

  // What the last placement was made from and set.
  struct placement {
    vec2 screen{};
    float scale = 0.0f;
    const engine::camera* view = nullptr;
    vec3 local_scale{};
    vec3 position{};
    vec2 size_delta{};
    friend bool operator==(const placement&, const placement&) = default;
  };
  placement last_;
  vec3 last_local_{};
  bool placed_ = false;
};

}  // namespace engine::ui
