/*
 * Holds the loading overlays on one object that survives scene changes and forwards each request
 * to the part concerned. set_parts has to run before awake, because awake checks the parts, hides
 * them and subscribes to the debug event. Requests then arrive through the static instance that
 * awake sets.
 */
#include "src/services/app/loading/loading_obj_mgr.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "src/services/game/game_event_mgr.h"
#include "src/framework/core/util_mgr.h"

void loading_obj_mgr::set_parts(const parts& in_parts) {
  loading_ = in_parts.panel;
  indicator_ = in_parts.indicator;
  transition_ = in_parts.transition;
  canvas_ = in_parts.canvas;
  txt_debug_ = in_parts.txt_debug;
}

void loading_obj_mgr::awake() {
  // A duplicate returns before it touches the shared instance or subscribes to any event, so the
  // first canvas stays in charge.
  if (instance_ && instance_.get() != this) {
    game_obj().destroy();
    return;
  }
  instance_ = this;
  game_obj().dont_destroy_on_load();
  auto& u = util_mgr::instance();
  u.check_null(TAG, loading_.get(), "loading");
  u.check_null(TAG, indicator_.get(), "indicator");
  u.check_null(TAG, transition_.get(), "transition");
  u.check_null(TAG, canvas_.get(), "canvas");
  u.check_null(TAG, txt_debug_.get(), "txt_debug");
  // Hidden without a fade, so the panel is gone at once and does not fade out at startup.
  hide_loading(false);
  hide_indicator();
  if (transition_) transition_->hide();
  refresh_camera();
  if (txt_debug_) u.set_visible_obj(&txt_debug_->game_obj(), false);
  add_event();
}

bool loading_obj_mgr::add_event() {
  // The base class decides first; when it answers false, the debug handler is not added.
  // remove_event mirrors this.
  if (!ComponentCustomCallback::add_event()) return false;
  game_event_mgr::instance().event_debug.add(this, &loading_obj_mgr::onDebug);
  return true;
}

bool loading_obj_mgr::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  game_event_mgr::instance().event_debug.remove(this, &loading_obj_mgr::onDebug);
  return true;
}

// The text of the event is ignored; any debug event just hides the debug label.
void loading_obj_mgr::onDebug(const std::string&) {
  if (txt_debug_) util_mgr::instance().set_visible_obj(&txt_debug_->game_obj(), false);
}

bool loading_obj_mgr::refresh_camera() {
  if (!canvas_) return false;
  // A camera already set is kept and counts as success. Without one the main camera is used, and
  // false means there was none yet, so the call can be repeated later.
  if (canvas_->world_camera()) return true;
  auto* cam = engine::camera::main();
  if (!cam) return false;
  canvas_->set_world_camera(cam);
  return true;
}

bool loading_obj_mgr::show_loading(bool in_use_tween, float in_time) {
  if (!loading_) return false;
  // A time of 0 or -1 gives the configured duration, 1 second by default, while 0.3 is used as it
  // is.
  return loading_->show(in_use_tween, in_time > 0.0f ? in_time : show_loading_duration_);
}

bool loading_obj_mgr::hide_loading(bool in_use_tween) {
  if (!loading_) return false;
  return loading_->hide(in_use_tween, hide_loading_duration_);
}

bool loading_obj_mgr::show_indicator() { return indicator_ ? indicator_->show() : false; }

bool loading_obj_mgr::hide_indicator() { return indicator_ ? indicator_->hide() : false; }

bool loading_obj_mgr::show_transition() { return transition_ ? transition_->show(true) : false; }

bool loading_obj_mgr::hide_transition() { return transition_ ? transition_->hide() : false; }

bool loading_obj_mgr::show_transition_tween(float in_time) {
  return transition_ ? transition_->show_tween(in_time) : false;
}

bool loading_obj_mgr::hide_transition_tween(float in_time) {
  return transition_ ? transition_->hide_tween(in_time) : false;
}

float loading_obj_mgr::transition_time() const { return transition_ ? transition_->time() : -1.0f; }

bool loading_obj_mgr::is_transition_visible() const { return transition_ && transition_->is_visible(); }
