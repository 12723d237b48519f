#include "src/services/app/ui/widget/position_resizer.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "src/framework/widget/safe_area_mgr.h"
#include "src/services/app/ui/widget/tween_move2.h"

namespace lib_safe_area {

bool position_resizer::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  safe_area_mgr::instance().event_refresh.add(this, &position_resizer::onRefresh);
  return true;
}

bool position_resizer::remove_event() {
  if (!ComponentCustomCallback::remove_event()) return false;
  safe_area_mgr::instance().event_refresh.remove(this, &position_resizer::onRefresh);
  return true;
}

void position_resizer::awake() {
  add_event();
  set_default_pos();
  refresh();
}

bool position_resizer::set_default_pos() {
  auto* rt = game_obj().get_component<engine::ui::rect_transform>();
  if (!rt) return false;
  const engine::vec2 pos = rt->anchored_position();
  default_x_ = pos.x;
  default_y_ = pos.y;
  return true;
}

bool position_resizer::refresh() { return refresh(engine::screen::orientation()); }

float position_resizer::canvas_scale() const {
  engine::ui::canvas* c = engine::ui::canvas::of(game_obj());
  if (c) c = c->root_canvas();
  const float scale = c ? c->scale_factor() : 1.0f;
  return scale > 0.0f ? scale : 1.0f;
}

bool position_resizer::refresh(engine::screen_orientation in_orientation) {
  const safe_area_mgr& area = safe_area_mgr::instance();
  using o = engine::screen_orientation;
  switch (in_orientation) {
    case o::portrait:
      if (dir_ == dir::TOP) return set_pos(0.0f, -area.offset_top() / canvas_scale());
      return set_pos(0.0f, 0.0f);
    case o::portrait_upside_down:
      return set_pos(0.0f, 0.0f);
    case o::landscape_left:
      return set_pos(dir_ == dir::LEFT ? area.offset_x() : 0.0f, 0.0f);
    case o::landscape_right:
      return set_pos(dir_ == dir::RIGHT ? -area.offset_x() : 0.0f, 0.0f);
    default:
      return false;
  }
}

bool position_resizer::set_pos(float in_diff_pos_x, float in_diff_pos_y) {
  auto* rt = game_obj().get_component<engine::ui::rect_transform>();
  if (!rt) return false;
  rt->set_anchored_position({default_x_ + in_diff_pos_x, default_y_ + in_diff_pos_y});
  return true;
}

bool position_resizer::stop_tween_move2() {
  auto* tween = game_obj().get_component<ns_tween::tween_move2>();
  if (!tween) return false;
  return tween->stop_tween();
}

void position_resizer::onRefresh(engine::screen_orientation in_orientation) {
  stop_tween_move2();
  refresh(in_orientation);
}

}  // namespace lib_safe_area
