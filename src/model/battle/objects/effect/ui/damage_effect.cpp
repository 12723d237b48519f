/*
 * Drives one pooled number through its states: SCALE_TWEEN, READY, ALPHA_TWEEN and back to IDLE.
 * The tweener performs the scaling and the rise, while update counts the hold and the fade in
 * time_. The scale tween's completion callback links the two by setting READY.
 */
#include "src/model/battle/objects/effect/ui/damage_effect.h"

#include "engine/tween/tweener.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_effect {

void damage_effect::awake() { util_mgr::instance().check_null(TAG, txt_.get(), "txt"); }

bool damage_effect::show(engine::vec3 in_pos, engine::color in_color, const std::string& in_text, float in_start_scale,
                         float in_end_scale) {
  if (in_text.empty()) return false;
  util_mgr::instance().set_visible_obj(&game_obj(), true);
  // Must come before start_tween, which refuses any state but IDLE; this is what lets show restart
  // a number that is still running.
  reset(in_pos, in_color, in_text, in_start_scale);
  start_tween(in_end_scale);
  return true;
}

bool damage_effect::reset(engine::vec3 in_pos, engine::color in_color, const std::string& in_text,
                          float in_start_scale) {
  // A tween left from the previous use would go on changing the transform set below.
  kill_tween();
  time_ = 0.0f;
  state_ = state::IDLE;
  reset_transform(in_pos, in_start_scale);
  reset_text(in_color, in_text);
  return true;
}

bool damage_effect::reset_transform(engine::vec3 in_pos, float in_start_scale) {
  transform().set_local_position(in_pos);
  transform().set_local_scale({in_start_scale, in_start_scale, in_start_scale});
  return true;
}

bool damage_effect::reset_text(engine::color in_color, const std::string& in_text) {
  engine::ui::text* text = txt_.get();
  if (!text) return false;
  text->set_color(in_color);
  text->set_text(in_text);
  return true;
}

bool damage_effect::start_tween(float in_end_scale) {
  if (state_ != state::IDLE) return false;
  state_ = state::SCALE_TWEEN;
  engine::tween_options o;
  o.time = START_DURATION;
  o.ease = engine::ease_type::out_bounce;
  // The callback holds a handle instead of a raw pointer, since the component may be gone when the
  // tween ends.
  engine::ref<damage_effect> self(this);
  o.on_complete = [self] {
    if (damage_effect* e = self.get()) e->onCompleteScaleTween();
  };
  engine::tweener::instance().scale_to(game_obj(), {in_end_scale, in_end_scale, in_end_scale}, std::move(o));
  return true;
}

void damage_effect::onCompleteScaleTween() {
  time_ = 0.0f;
  state_ = state::READY;
}

void damage_effect::update() {
  if (game_info_mgr::instance().is_pause()) return;
  const float dt = game_mgr::instance().time_elapsed();
  if (state_ == state::READY) {
    process_ready(dt);
  } else if (state_ == state::ALPHA_TWEEN) {
    process_alpha_tween(dt);
  }
}

bool damage_effect::process_ready(float in_dt) {
  time_ += in_dt;
  // With frames of 0.08 s the hold ends on the third one, at 0.24 s; the surplus 0.04 s is dropped
  // because the fade counts from 0.
  if (time_ < READY_DURATION) return true;
  state_ = state::ALPHA_TWEEN;
  time_ = 0.0f;
  ani_move_for_hide();
  return true;
}

bool damage_effect::ani_move_for_hide() {
  // The rise starts from the current local position, so y 1.0 becomes 1.2. It takes as long as the
  // fade.
  engine::vec3 to = transform().local_position();
  to.y += HIDE_MOVE_Y;
  engine::tween_options o;
  o.time = ALPHA_DURATION;
  engine::tweener::instance().move_to(game_obj(), to, std::move(o), engine::axis_all, true);
  return true;
}

bool damage_effect::process_alpha_tween(float in_dt) {
  engine::ui::text* text = txt_.get();
  if (!text) return false;
  time_ += in_dt;
  const float alpha = util_mgr::instance().interpolate(1.0f, 0.0f, 0.0f, ALPHA_DURATION, time_);
  engine::color c = text->get_color();
  c.a = alpha;
  text->set_color(c);
  if (alpha < 0.01f || time_ > ALPHA_DURATION) onCompleteAll();
  return true;
}

void damage_effect::onCompleteAll() {
  kill_tween();
  time_ = 0.0f;
  state_ = state::IDLE;
  // The state is already IDLE when listeners run, but hide follows, so a number shown again from
  // inside a listener would be made invisible.
  dispatch_complete();
  hide();
}

// Unlike a natural end, this raises no event and leaves the object visible.
bool damage_effect::stop() {
  kill_tween();
  time_ = 0.0f;
  state_ = state::IDLE;
  return true;
}

bool damage_effect::hide() { return util_mgr::instance().set_visible_obj(&game_obj(), false); }

bool damage_effect::kill_tween() {
  // Stops by object, so the scaling and the rise are both covered.
  engine::tweener::instance().stop(game_obj());
  return true;
}

engine::color damage_effect::color() const {
  const engine::ui::text* text = txt_.get();
  return text ? text->get_color() : engine::color{1.0f, 1.0f, 1.0f, 1.0f};
}

void damage_effect::dispose() {
  kill_tween();
  event_complete.clear();
}

}  // namespace ns_effect
