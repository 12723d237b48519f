// ns_camera::camera_mgr: the battle code's one place to read the main camera's view in world
// units and to shake it. The shake moves the camera's parent (the object tagged
// "camera_parent", resting at local (0, 0, 0)), never the camera, so the view rectangle, made
// from the camera's local position, ignores a running shake. Plain manager kept for the process;
// the parent belongs to a scene, so battle scenes call re_init when they start. Every property
// reads the camera afresh. Main thread only.
#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "src/framework/core/rect.h"

namespace ns_camera {

class camera_mgr {
 public:
  static constexpr const char* TAG = "ns_camera.camera_mgr";
  static constexpr const char* CAMERA_PARENT_TAG = "camera_parent";

  // Made on first use, which looks for the camera parent.
  static camera_mgr& instance();

  // Looks for the camera parent.
  void init();
  // False when a live camera parent is known; otherwise finds the object tagged
  // "camera_parent" and answers whether one exists.
  bool set_camera_parent();
  // stop_tween, forget the parent, look for it again.
  void re_init();
  // stop_tween, forget the parent.
  void reset();
  // Stops every tween on the parent and puts it back at local (0, 0, 0); false without parent.
  bool stop_tween();
  bool reset_pos();
  // Restarts the shake of the parent from rest (util_tween::shake); false for a time or amount
  // not above 0, without parent, or while effects are off.
  bool shake(float in_amount, float in_time);

  engine::game_object* camera_parent() const { return obj_camera_parent_.get(); }

  // The main camera, or null.
  engine::camera* camera() const;
  // The view in world units from the camera's local position; null without a main camera.
  std::shared_ptr<ns_rect::rect> camera_rect() const;
  // Each 0 without a main camera.
  float camera_local_x() const;
  float camera_left() const;
  float camera_right() const;
  float camera_top() const;
  float camera_bottom() const;
  float camera_width() const;
  float camera_height() const;

 private:
  camera_mgr();

  engine::ref<engine::game_object> obj_camera_parent_;
};

}  // namespace ns_camera
