#include "src/services/app/ui/widget/tween_move2.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "src/services/game/game_event_mgr.h"

namespace ns_tween {

namespace {
engine::ui::rect_transform* rect_of(engine::game_object& obj) {
  return obj.get_component<engine::ui::rect_transform>();
}
}  // namespace

void tween_move2::start() { start_routine(settle()); }

engine::routine tween_move2::settle() {
  co_await engine::next_frame{};
  set_default_pos(false);
  add_event();
}

bool tween_move2::add_event() {
  if (!tween_move_abstract::add_event()) return false;
  auto& hub = game_event_mgr::instance();
  hub.event_move_tween_start.add(this, &tween_move2::onTweenStart);
  hub.event_tween_default_pos_refresh.add(this, &tween_move2::onDefaultPosRefresh);
  return true;
}

bool tween_move2::remove_event() {
  if (!tween_move_abstract::remove_event()) return false;
  auto& hub = game_event_mgr::instance();
  hub.event_move_tween_start.remove(this, &tween_move2::onTweenStart);
  hub.event_tween_default_pos_refresh.remove(this, &tween_move2::onDefaultPosRefresh);
  return true;
}

bool tween_move2::set_default_pos(bool in_is_x_only) {
  auto* rt = rect_of(game_obj());
  if (!rt) return false;
  const engine::vec2 p = rt->anchored_position();
  if (in_is_x_only) {
    default_pos_.x = p.x;
  } else {
    default_pos_ = p;
  }
  return true;
}

void tween_move2::onTweenStart(bool in_is_show, bool in_is_direct) {
  if (!is_active_and_enabled()) return;
  if (in_is_show) {
    show_tween(in_is_direct);
  } else {
    hide_tween(in_is_direct);
  }
}

bool tween_move2::show_tween(bool in_is_direct) {
  stop_move();
  return in_is_direct ? set_pos(default_pos_) : start_tween(target_pos_, default_pos_);
}

bool tween_move2::hide_tween(bool in_is_direct) {
  stop_move();
  return in_is_direct ? set_pos(target_pos_) : start_tween(default_pos_, target_pos_);
}

void tween_move2::onDefaultPosRefresh() {
  stop_move();
  set_default_pos(true);
}

bool tween_move2::set_pos(engine::vec2 in_pos) {
  auto* rt = rect_of(game_obj());
  if (!rt) return false;
  rt->set_anchored_position(in_pos);
  current_pos_ = in_pos;
  return true;
}

bool tween_move2::start_tween(engine::vec2 in_src_pos, engine::vec2 in_dest_pos) {
  const engine::vec2 d = in_dest_pos - current_pos_;
  if (d.x * d.x + d.y * d.y < 9.9999994e-11f) return false;
  auto* rt = rect_of(game_obj());
  if (!rt) return false;
  rt->set_anchored_position(in_dest_pos);
  const engine::vec3 world = transform().position();
  rt->set_anchored_position(in_src_pos);
  current_pos_ = in_dest_pos;
  return start_tween_internal(engine::loop_type::none, world);
}

}  // namespace ns_tween
