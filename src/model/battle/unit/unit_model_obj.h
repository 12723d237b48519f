// ns_unit::unit_model_obj: the component on the child object of a unit's template that carries
// the unit's model. It remembers the child's resting place, moves it between the resting x of the
// two facings, and plays the short moves and scale changes that make a unit recoil: a normal
// knock-back (out and back) and a skill knock-back (a push the unit then follows, announced by
// event_pos_reset). Its tweens stop with it; main thread only.
#pragma once

#include "engine/core/component.h"
#include "engine/core/vec3.h"
#include "src/framework/core/event.h"

namespace ns_unit {

class unit_model_obj : public engine::component {
 public:
  static constexpr const char* TAG = "ns_unit.unit_model_obj";

  enum class MOVE_STATE : int { NONE = 0, KNOCK_BACK_NORMAL = 1, KNOCK_BACK_SKILL = 2 };

  using delegate_pos_reset = void();
  // A skill knock-back finished: the listener (the unit) moves itself to the model's new place.
  ns_custom::event<delegate_pos_reset> event_pos_reset;

  // Not moving; the resting place is where the child stands now; the model's shader setting
  // component added when missing.
  void init();

  bool set_default_pos_x(float in_pos_x, float in_pos_x_flip);
  // The resting x of that facing becomes the resting place's x, and the child goes there.
  bool reset_pos_x(bool in_is_flip);
  // The child back to its resting place.
  bool reset_pos();
  engine::vec3 position() const;
  void set_position(engine::vec3 in_pos);
  engine::vec3 scale() const;
  void set_scale(engine::vec3 in_scale);
  // How far the child stands from its resting place.
  engine::vec3 moved_pos() const;
  engine::vec3 pos_default() const { return pos_default_; }
  float pos_default_x() const { return pos_default_x_; }
  float pos_default_x_flip() const { return pos_default_x_flip_; }

  // A jolt of the child's world x to in_pos_x and back over in_duration; refused for a
  // duration not above 0 or while any knock-back runs.
  bool knock_back_normal(float in_pos_x, float in_duration);
  // A push of the child's world x to in_pos_x; refused for a duration not above 0, or while a
  // skill knock-back runs unless forced. Ends with event_pos_reset.
  bool knock_back_skill(float in_pos_x, float in_duration, bool in_is_force);
  // Scales the child to in_scale over in_duration (a running scale change is replaced); false
  // for a duration not above 0.
  bool tween_scale(engine::vec3 in_scale, float in_duration);
  // Stops the moves; not moving, at rest.
  void kill_tween_move();
  void kill_tween_scale();
  bool kill_tween();
  // Every tween stopped, at rest, scale 1, not moving; true.
  bool reset();
  bool dispatch_pos_reset() { return event_pos_reset.raise(); }

  bool is_knock_back_ing() const { return move_state_ != MOVE_STATE::NONE; }
  bool is_knock_back_skill_ing() const { return move_state_ == MOVE_STATE::KNOCK_BACK_SKILL; }
  // A tween runs on the child.
  bool is_tween_ing() const;
  MOVE_STATE move_state() const { return move_state_; }
  void set_move_state(MOVE_STATE in_value) { move_state_ = in_value; }

  void onKnockBackNormalComplete();
  void onKnockBackSkillComplete();

 protected:
  void awake() override { init(); }
  void on_destroy() override;

 private:
  engine::vec3 pos_default_{};
  float pos_default_x_ = 0.0f;
  float pos_default_x_flip_ = 0.0f;
  MOVE_STATE move_state_ = MOVE_STATE::NONE;
};

}  // namespace ns_unit
