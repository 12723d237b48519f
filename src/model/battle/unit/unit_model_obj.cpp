/*
 * Moves and scales a child object around a remembered resting place. init records that place, and
 * the knock-backs and resets measure from it or return to it. move_state_ gates new knock-backs:
 * it is set as a move tween starts and cleared on completion, by kill_tween_move or by reset. A
 * normal knock-back finishes at rest, while a skill one leaves the child displaced and raises
 * event_pos_reset, so a listener can still read the offset from moved_pos().
 */
#include "src/model/battle/unit/unit_model_obj.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/tween/tweener.h"
#include "src/framework/rig_model/model_rig_setting.h"

namespace ns_unit {

void unit_model_obj::init() {
  move_state_ = MOVE_STATE::NONE;
  // Whatever position the child has now becomes its rest, so calling init in the middle of a move
  // would record the displaced spot.
  pos_default_ = transform().local_position();
  if (!game_obj().get_component<ns_model::model_rig_setting>()) game_obj().add_component<ns_model::model_rig_setting>();
}

bool unit_model_obj::set_default_pos_x(float in_pos_x, float in_pos_x_flip) {
  pos_default_x_ = in_pos_x;
  pos_default_x_flip_ = in_pos_x_flip;
  return true;
}

bool unit_model_obj::reset_pos_x(bool in_is_flip) {
  // With resting x values 0.5 and -0.5, a flipped call sets the resting x to -0.5. Both are 0
  // until set_default_pos_x is called, so that call comes first. The child's current y and z are
  // kept.
  pos_default_.x = in_is_flip ? pos_default_x_flip_ : pos_default_x_;
  engine::vec3 p = transform().local_position();
  p.x = pos_default_.x;
  transform().set_local_position(p);
  return true;
}

bool unit_model_obj::reset_pos() {
  transform().set_local_position(pos_default_);
  return true;
}

engine::vec3 unit_model_obj::position() const { return transform().local_position(); }
void unit_model_obj::set_position(engine::vec3 in_pos) { transform().set_local_position(in_pos); }
engine::vec3 unit_model_obj::scale() const { return transform().local_scale(); }
void unit_model_obj::set_scale(engine::vec3 in_scale) { transform().set_local_scale(in_scale); }

engine::vec3 unit_model_obj::moved_pos() const {
  const engine::vec3 p = transform().local_position();
  return {p.x - pos_default_.x, p.y - pos_default_.y, p.z - pos_default_.z};
}

bool unit_model_obj::knock_back_normal(float in_pos_x, float in_duration) {
  // Written as a negated comparison so that a NaN duration is refused along with zero and negative
  // ones.
  if (!(in_duration > 0.0f) || is_knock_back_ing()) return false;
  // Must precede the state change below, because it sets move_state_ back to NONE. It also puts
  // the child at rest, so the move starts from there.
  kill_tween_move();
  move_state_ = MOVE_STATE::KNOCK_BACK_NORMAL;
  engine::tween_options options;
  options.time = in_duration;
  options.loop = engine::loop_type::ping_pong;
  options.loops = 1;
  engine::ref<unit_model_obj> self(this);
  options.on_complete = [self] {
    if (unit_model_obj* obj = self.get()) obj->onKnockBackNormalComplete();
  };
  engine::tweener::instance().move_to(game_obj(), {in_pos_x, 0.0f, 0.0f}, std::move(options), engine::axis_x);
  return true;
}

bool unit_model_obj::knock_back_skill(float in_pos_x, float in_duration, bool in_is_force) {
  // A forced call may replace a running skill push; a running normal knock-back is replaced even
  // without force.
  if (!(in_duration > 0.0f) || (is_knock_back_skill_ing() && !in_is_force)) return false;
  kill_tween_move();
  move_state_ = MOVE_STATE::KNOCK_BACK_SKILL;
  engine::tween_options options;
  options.time = in_duration;
  options.loops = 1;
  engine::ref<unit_model_obj> self(this);
  options.on_complete = [self] {
    if (unit_model_obj* obj = self.get()) obj->onKnockBackSkillComplete();
  };
  engine::tweener::instance().move_to(game_obj(), {in_pos_x, 0.0f, 0.0f}, std::move(options), engine::axis_x);
  return true;
}

void unit_model_obj::onKnockBackNormalComplete() {
  move_state_ = MOVE_STATE::NONE;
  reset_pos();
}

void unit_model_obj::onKnockBackSkillComplete() {
  // Cleared before the event, so a listener already sees the knock-back as over and may start
  // another. The position is deliberately left alone here.
  move_state_ = MOVE_STATE::NONE;
  dispatch_pos_reset();
}

bool unit_model_obj::tween_scale(engine::vec3 in_scale, float in_duration) {
  if (!(in_duration > 0.0f)) return false;
  kill_tween_scale();
  engine::tween_options options;
  options.time = in_duration;
  options.loops = 1;
  engine::tweener::instance().scale_to(game_obj(), in_scale, std::move(options));
  return true;
}

void unit_model_obj::kill_tween_move() {
  engine::tweener::instance().stop(game_obj(), engine::tween_kind::move);
  move_state_ = MOVE_STATE::NONE;
  reset_pos();
}

void unit_model_obj::kill_tween_scale() { engine::tweener::instance().stop(game_obj(), engine::tween_kind::scale); }

bool unit_model_obj::kill_tween() {
  engine::tweener::instance().stop(game_obj());
  return true;
}

bool unit_model_obj::reset() {
  // Tweens stop first; one still running could move or scale the child again after the values
  // below are restored.
  kill_tween();
  reset_pos();
  set_scale({1.0f, 1.0f, 1.0f});
  move_state_ = MOVE_STATE::NONE;
  return true;
}

bool unit_model_obj::is_tween_ing() const { return engine::tweener::instance().count(game_obj()) > 0; }

void unit_model_obj::on_destroy() {
  engine::tweener::instance().stop(game_obj());
  event_pos_reset.clear();
}

}  // namespace ns_unit
