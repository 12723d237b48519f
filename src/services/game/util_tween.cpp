#include "src/services/game/util_tween.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/tween/tweener.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/timer.h"

util_tween& util_tween::instance() {
  static util_tween inst;
  return inst;
}

bool util_tween::is_effect_enable() const { return game_info_mgr::instance().is_effect_enable(); }

bool util_tween::shake(engine::game_object* in_game_obj, float in_amount, float in_time) {
  // Written as negations so that a NaN time or amount is refused too.
  if (!(in_time > 0.0f) || !(in_amount > 0.0f) || std::isinf(in_time)) return false;
  if (!in_game_obj || !in_game_obj->alive() || !is_effect_enable()) return false;
  ns_timer::timer* t = ns_timer::timer::instance();
  if (!t) return false;

  // A shake stopped puts its object back where it stood; starting over a running one would
  // otherwise take the shaken offset as the rest position and leave the object displaced.
  engine::tweener::instance().stop(*in_game_obj, engine::tween_kind::shake);
  engine::tween_options options;
  options.time = in_time;
  options.loop = engine::loop_type::none;
  engine::tweener::instance().shake_position(*in_game_obj, engine::vec3{in_amount, in_amount, 0.0f}, options);
  is_shake_ing_ = true;
  return t->start_using_sec(
      ns_timer::timer_enum::type::SHAKE_ING, in_time, false,
      [](const obj_list& in_list) { util_tween::instance().onShakeEnd(in_list); }, nullptr, true);
}

bool util_tween::stop_shake() {
  if (!is_shake_ing_) return false;
  is_shake_ing_ = false;
  if (ns_timer::timer* t = ns_timer::timer::instance()) t->remove_items(ns_timer::timer_enum::type::SHAKE_ING);
  engine::tweener::instance().stop_all(engine::tween_kind::shake);
  return true;
}

bool util_tween::stop_shake(engine::game_object* in_game_obj) {
  if (!in_game_obj || !in_game_obj->alive()) return false;
  engine::tweener::instance().stop(*in_game_obj, engine::tween_kind::shake);
  return true;
}

void util_tween::onShakeEnd(const obj_list&) { is_shake_ing_ = false; }
