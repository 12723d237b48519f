/*
 * Plays the hide sequence as a small state machine that update steps by mode_: tint, then fade,
 * then IDLE. The steps share time_ and duration_, so starting the fade sets mode, length and clock
 * together.
 */
#include "src/model/battle/objects/deco/ui/deco_obj_rig.h"

#include <algorithm>

#include "engine/core/app.h"

namespace ns_deco {

bool deco_obj_rig::show() {
  if (!deco_obj::show()) return false;
  // A finished fade leaves the alpha at 0, so a shown object would stay invisible without this. A
  // missing material does not make show fail.
  set_alpha(1.0f);
  return true;
}

bool deco_obj_rig::set_hide_tween_step2() {
  duration_ = HIDE_STEP2_DURATION;
  mode_ = MODE::HIDE_TWEEN_STEP2;
  time_ = 0.0f;
  return true;
}

bool deco_obj_rig::set_alpha(float in_alpha) {
  engine::material* m = material();
  if (!m) return false;
  engine::color c = m->get_color();
  c.a = in_alpha;
  m->set_color(c);
  return true;
}

bool deco_obj_rig::set_shader(std::shared_ptr<const engine::shader> in_shader) {
  engine::material* m = in_shader ? material() : nullptr;
  if (!m) return false;
  m->set_shader(std::move(in_shader));
  return true;
}

void deco_obj_rig::update() {
  switch (mode_) {
    case MODE::HIDE_TWEEN_STEP2:
      hide_alpha();
      break;
    case MODE::HIDE_TWEEN_STEP1:
      hide_bright();
      break;
    case MODE::IDLE:
      break;
  }
}

// Adds the frame's scaled time; false (the step stands still) without a duration or a material.
bool deco_obj_rig::advance() {
  // The duration test also protects the callers' division by duration_.
  if (duration_ <= 0.0f || !material()) return false;
  time_ += app().delta_time();
  return true;
}

bool deco_obj_rig::hide_bright() {
  if (!advance()) return false;
  const float t = std::clamp(time_ / duration_, 0.0f, 1.0f);
  const engine::color a = color_start_;
  const engine::color b = color_end_;
  material()->set_color(BLACK_PROPERTY, engine::color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t,
                                                      a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t});
  // The call is virtual, so a subclass's additions to the fade start here too.
  if (time_ >= duration_) set_hide_tween_step2();
  return true;
}

bool deco_obj_rig::hide_alpha() {
  if (!advance()) return false;
  // At 0.125 s of 0.5 s the alpha is 0.75.
  set_alpha(1.0f - std::clamp(time_ / duration_, 0.0f, 1.0f));
  if (time_ >= duration_) {
    mode_ = MODE::IDLE;
    hide_internal();
  }
  return true;
}

}  // namespace ns_deco
