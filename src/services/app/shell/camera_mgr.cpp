/*
 * Keeps a reference to the scene's camera parent for shaking, and works out the view from the main
 * camera on each call. The two are independent: the view can be read without a parent, while
 * shaking and resetting need one. The parent is looked up once and kept until re_init or reset
 * forgets it.
 */
#include "src/services/app/shell/camera_mgr.h"

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/tween/tweener.h"
#include "src/services/game/util_tween.h"

namespace ns_camera {

camera_mgr::camera_mgr() { init(); }

camera_mgr& camera_mgr::instance() {
  static camera_mgr inst;
  return inst;
}

void camera_mgr::init() { set_camera_parent(); }

bool camera_mgr::set_camera_parent() {
  if (obj_camera_parent_) return false;
  engine::app* a = engine::app::current();
  // Without a running app the parent stays null, and a later call tries again.
  obj_camera_parent_ = a ? a->find_with_tag(CAMERA_PARENT_TAG) : nullptr;
  return static_cast<bool>(obj_camera_parent_);
}

void camera_mgr::re_init() {
  // The tween has to stop while the parent is still known, and the parent must be cleared before
  // the search, which returns early for a known one.
  stop_tween();
  obj_camera_parent_ = nullptr;
  set_camera_parent();
}

void camera_mgr::reset() {
  stop_tween();
  obj_camera_parent_ = nullptr;
}

bool camera_mgr::stop_tween() {
  engine::game_object* parent = obj_camera_parent_.get();
  if (!parent) return false;
  engine::tweener::instance().stop(*parent);
  parent->transform().set_local_position(engine::vec3{});
  return true;
}

bool camera_mgr::reset_pos() {
  engine::game_object* parent = obj_camera_parent_.get();
  if (!parent) return false;
  parent->transform().set_local_position(engine::vec3{});
  return true;
}

bool camera_mgr::shake(float in_amount, float in_time) {
  // Written as negated comparisons so that a NaN time or amount is refused too.
  if (!(in_time > 0.0f) || !(in_amount > 0.0f) || !obj_camera_parent_) return false;
  stop_tween();
  return util_tween::instance().shake(obj_camera_parent_.get(), in_amount, in_time);
}

engine::camera* camera_mgr::camera() const { return engine::camera::main(); }

std::shared_ptr<ns_rect::rect> camera_mgr::camera_rect() const {
  engine::camera* cam = camera();
  if (!cam) return nullptr;
  const engine::vec3 p = cam->transform().local_position();
  const float a = cam->aspect();
  const float s = cam->orthographic_size();
  // With the camera at (10, 2), aspect 1.5 and orthographic size 4, the half width is 6, giving
  // left 4, right 16, top 6 and bottom -2.
  return std::make_shared<ns_rect::rect>(p.x - a * s, p.x + a * s, p.y + s, p.y - s);
}

float camera_mgr::camera_local_x() const {
  engine::camera* cam = camera();
  return cam ? cam->transform().local_position().x : 0.0f;
}

float camera_mgr::camera_left() const {
  // Each edge getter builds a new rectangle; code that needs several edges can call camera_rect
  // once.
  const auto r = camera_rect();
  return r ? r->left() : 0.0f;
}

float camera_mgr::camera_right() const {
  const auto r = camera_rect();
  return r ? r->right() : 0.0f;
}

float camera_mgr::camera_top() const {
  const auto r = camera_rect();
  return r ? r->top() : 0.0f;
}

float camera_mgr::camera_bottom() const {
  const auto r = camera_rect();
  return r ? r->bottom() : 0.0f;
}

float camera_mgr::camera_width() const {
  engine::camera* cam = camera();
  return cam ? cam->aspect() * cam->orthographic_size() * 2.0f : 0.0f;
}

float camera_mgr::camera_height() const {
  engine::camera* cam = camera();
  return cam ? cam->orthographic_size() * 2.0f : 0.0f;
}

}  // namespace ns_camera
