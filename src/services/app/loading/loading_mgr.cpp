/*
 * Passes each request on to the loading canvas if there is one. The canvas's own answer is
 * returned unchanged, so false can mean a missing canvas, a missing part or a refused request.
 */
#include "src/services/app/loading/loading_mgr.h"

#include "src/services/app/loading/loading_obj_mgr.h"

loading_mgr& loading_mgr::instance() {
  static loading_mgr mgr;
  return mgr;
}

namespace {
// Asked anew on each call and not cached, so a canvas that appears later is picked up without any
// registration here.
loading_obj_mgr* canvas() { return loading_obj_mgr::instance(); }
}  // namespace

bool loading_mgr::refresh_camera() const { return canvas() && canvas()->refresh_camera(); }
bool loading_mgr::show_loading(bool in_use_tween, float in_time) const {
  return canvas() && canvas()->show_loading(in_use_tween, in_time);
}
// Takes no time, unlike show_loading: the canvas applies its own hide duration.
bool loading_mgr::hide_loading(bool in_use_tween) const { return canvas() && canvas()->hide_loading(in_use_tween); }
bool loading_mgr::show_indicator() const { return canvas() && canvas()->show_indicator(); }
bool loading_mgr::hide_indicator() const { return canvas() && canvas()->hide_indicator(); }
bool loading_mgr::show_transition() const { return canvas() && canvas()->show_transition(); }
bool loading_mgr::hide_transition() const { return canvas() && canvas()->hide_transition(); }
bool loading_mgr::show_transition_tween(float in_time) const {
  return canvas() && canvas()->show_transition_tween(in_time);
}
bool loading_mgr::hide_transition_tween(float in_time) const {
  return canvas() && canvas()->hide_transition_tween(in_time);
}
// -1 keeps a missing canvas distinct from a transition time of 0.
float loading_mgr::transition_time() const { return canvas() ? canvas()->transition_time() : -1.0f; }
bool loading_mgr::is_transsition_visible() const { return canvas() && canvas()->is_transition_visible(); }
