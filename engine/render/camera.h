// A camera looking down the z axis. The game's cameras are orthographic: orthographic_size is
// half the view height in world units and the aspect is the screen's unless set. The main
// camera is the first live, enabled camera whose object is tagged "MainCamera". Conversions
// use the camera's world position (2D cameras do not rotate); screen points are pixels from the
// bottom left, viewport points 0..1 across the camera's viewport rectangle.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/rect.h"
#include "engine/core/vec3.h"

namespace engine {

class camera : public component {
 public:
  static constexpr const char* TAG = "engine.camera";
  static constexpr const char* main_camera_tag = "MainCamera";

  // The main camera, or null.
  static camera* main();
  // Every enabled camera whose object is active, in the order they were enabled.
  static std::vector<camera*> all();

  bool orthographic() const { return orthographic_; }
  void set_orthographic(bool value) { orthographic_ = value; }
  float orthographic_size() const { return orthographic_size_; }
  void set_orthographic_size(float s) { orthographic_size_ = s; }
  // The set aspect, else the viewport's pixel width / height.
  float aspect() const;
  void set_aspect(float a) { aspect_ = a; }
  void reset_aspect() { aspect_ = -1.0f; }
  float depth() const { return depth_; }
  void set_depth(float d) { depth_ = d; }
  color background_color() const { return background_; }
  void set_background_color(color c) { background_ = c; }

  // Viewport as fractions of the screen (default the whole screen).
  rect viewport() const { return viewport_; }
  void set_viewport(rect r) { viewport_ = r; }
  rect pixel_rect() const;

  // Visible world rectangle at any depth (orthographic).
  rect world_rect() const;

  vec3 viewport_to_world_point(vec3 viewport) const;
  vec3 screen_to_world_point(vec3 screen) const;
  vec3 world_to_viewport_point(vec3 world) const;
  vec3 world_to_screen_point(vec3 world) const;
  vec3 screen_to_viewport_point(vec3 screen) const;

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  bool orthographic_ = true;
  float orthographic_size_ = 5.0f;
  float aspect_ = -1.0f;
  float depth_ = -1.0f;
  color background_ = color::black();
  rect viewport_{0, 0, 1, 1};
};

}  // namespace engine
