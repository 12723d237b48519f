/*
 * Walks a figure back and forth across the camera's view and lets it ride along when the camera
 * moves. The work is driven by late_update(): first the camera's shift since the last frame, then
 * the walk, then the turn at a border. The model's flip follows from comparing dir_ with
 * default_dir_, and camera_pos_x_prev_ is the reference for the camera's shift. The model is
 * optional; without it the position and direction still work.
 */
#include "src/model/battle/vorun_roam/vorun_roam.h"

#include <cmath>

#include "engine/core/box_collider_2d.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "src/framework/rig_model/model_rig_setting.h"
#include "src/services/app/shell/camera_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/services/game/game_mgr.h"

namespace ns_vorun_roam {

vorun_roam::~vorun_roam() = default;

void vorun_roam::awake() {
  // The model must be made first, since add_event() subscribes to it only if it exists by then.
  init();
  add_event();
}

bool vorun_roam::init() {
  if (engine::game_object* obj = game_obj_model_.get()) {
    model_ = std::make_unique<ns_model::model_rig>();
    if (!model_->init(obj)) model_.reset();
    if (!obj->get_component<ns_model::model_rig_setting>()) obj->add_component<ns_model::model_rig_setting>();
  }
  // This child serves only as a measure: half its collider's width is read, then it is destroyed.
  // Without a collider width_half_ keeps its former value.
  if (engine::transform* rect = transform().find(RECT_NAME)) {
    if (const auto* box = rect->game_obj().get_component<engine::box_collider_2d>()) width_half_ = box->size().x * 0.5f;
    rect->game_obj().destroy();
  }
  camera_pos_x_prev_ = camera_pos_x();
  return true;
}

bool vorun_roam::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  game_event_mgr::instance().event_pos_x_restore.add(this, &vorun_roam::onPosXRestore);
  if (model_) model_->event_complete.add(this, &vorun_roam::onAniComplete);
  return true;
}

bool vorun_roam::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  game_event_mgr::instance().event_pos_x_restore.remove(this, &vorun_roam::onPosXRestore);
  if (model_) model_->event_complete.remove(this, &vorun_roam::onAniComplete);
  return true;
}

void vorun_roam::on_destroyed() {
  if (model_) model_->dispose();
}

bool vorun_roam::reset_pos(float in_left, float in_right) {
  (void)in_left;
  // With a right edge of 10 and a half width of 1 the figure starts at 11, just beyond that edge.
  set_pos_x(in_right + width_half_);
  dir_ = default_dir_;
  if (!is_model_dir_fix_) set_model_flip(false);
  return true;
}

float vorun_roam::border_left() const { return ns_camera::camera_mgr::instance().camera_left(); }
float vorun_roam::border_right() const { return ns_camera::camera_mgr::instance().camera_right(); }

bool vorun_roam::turn(dir in_dir) {
  dir_ = in_dir;
  if (!is_model_dir_fix_) refresh_model_dir();
  return true;
}

bool vorun_roam::check_border() {
  const float x = pos_x();
  // The turn comes only when the figure is wholly outside: with the left border at -5 and a half
  // width of 1, at x = -6. Testing dir_ as well keeps it from turning again on the next frame
  // while it is still outside.
  if (dir_ == dir::LEFT && x + width_half_ <= border_left()) return turn(dir::RIGHT);
  if (dir_ == dir::RIGHT && x - width_half_ >= border_right()) return turn(dir::LEFT);
  return false;
}

bool vorun_roam::reset_prev_camera_pos() {
  camera_pos_x_prev_ = camera_pos_x();
  return true;
}

bool vorun_roam::move(float in_move_elapsed) {
  if (std::fabs(in_move_elapsed) < 1e-6f) return false;
  set_pos_x(pos_x() + in_move_elapsed);
  return true;
}

bool vorun_roam::walk() {
  if (vel_ == 0.0f) return false;
  const float dt = game_mgr::instance().time_elapsed();
  if (dt * vel_ == 0.0f) return false;
  move(dir_ == dir::LEFT ? -vel_ * dt : vel_ * dt);
  check_border();
  return true;
}

void vorun_roam::late_update() {
  // The camera reference is not renewed during a pause, so the first frame afterwards applies the
  // camera's whole shift at once unless reset_prev_camera_pos() is called before it.
  if (is_move_pause_) return;
  const float x = camera_pos_x();
  if (x != camera_pos_x_prev_) {
    move(x - camera_pos_x_prev_);
    camera_pos_x_prev_ = x;
  }
  walk();
}

void vorun_roam::onPosXRestore(float in_value) {
  if (in_value <= 0.0f) return;
  // Renewing the reference keeps the next late_update() from also applying the camera's shift up
  // to now. For a value of 100 the figure goes from 103 to 3.
  camera_pos_x_prev_ = camera_pos_x();
  move(-in_value);
}

void vorun_roam::onAniComplete(const std::string& in_ani_name) {
  if (in_ani_name == ANI_NAME_MOVE) ani_move_complete();
}

bool vorun_roam::set_dir(dir in_dir) {
  dir_ = in_dir;
  if (!is_model_dir_fix_) refresh_model_dir();
  return true;
}

bool vorun_roam::reset_dir(dir in_dir) {
  dir_ = in_dir;
  // Unlike set_dir(), this turns the model even when is_model_dir_fix_ is set, and it answers
  // false without a model.
  return refresh_model_dir();
}

bool vorun_roam::refresh_model_dir() { return set_model_flip(dir_ != default_dir_); }

bool vorun_roam::set_model_flip(bool in_is_flip) { return model_ && model_->set_flip(in_is_flip); }

bool vorun_roam::play_ani(const std::string& in_name, bool in_is_loop) {
  return model_ && model_->play(in_name, in_is_loop, true, true);
}

float vorun_roam::pos_x() const { return transform().local_position().x; }

void vorun_roam::set_pos_x(float in_value) {
  engine::vec3 p = transform().local_position();
  p.x = in_value;
  transform().set_local_position(p);
}

float vorun_roam::camera_pos_x() const { return ns_camera::camera_mgr::instance().camera_local_x(); }

}  // namespace ns_vorun_roam
