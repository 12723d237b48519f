/*
 * Binds a skeletal model to the unit's model object and turns its animation callbacks into the
 * unit-level events. init creates model_ and looks up the bone names, and add_event then
 * subscribes onEvent and onComplete to it, so init has to run first. Playback and appearance calls
 * are forwarded to model_ and report false or do nothing without one. dispose undoes the
 * subscriptions before the skeletal model is destroyed.
 */
#include "src/model/battle/unit/unit_model_rig.h"

#include "src/model/battle/unit/unit.h"
#include "src/model/battle/unit/unit_model_obj.h"
#include "src/framework/core/log_mgr.h"
#include "src/framework/core/util_rig.h"

namespace ns_unit {

// Disposal happens in this destructor because virtual calls made later, from a base destructor,
// would no longer reach this class's overrides.
unit_model_rig::~unit_model_rig() { dispose(); }

void unit_model_rig::init() {
  unit* u = get_unit();
  if (!u) return;
  unit_model_obj* obj = u->model_obj();
  if (!obj) {
    log_mgr::instance().log_error("unit_model_rig", "model game object is null : " + u->game_obj().name());
    return;
  }
  // If binding fails the bone names stay empty, so the position getters return a null list or a
  // default vec2.
  if (!init_model(&obj->game_obj())) return;
  init_bullet_bone_list();
  init_skill_bullet_bone_list();
  init_hit_bone();
  init_skill_hit_bone();
}

bool unit_model_rig::init_model(engine::game_object* in_obj) {
  model_ = std::make_unique<ns_model::model_rig>();
  if (!model_->init(in_obj)) return false;
  // A looping animation reports its first pass as its completion, once; the unit then reads it
  // as no longer current while it keeps looping.
  if (engine::rig_animation* ani = model_->animation(); ani && ani->state()) ani->state()->set_complete_looping(true);
  return true;
}

std::vector<std::string> unit_model_rig::find_bone_names(std::string_view in_prefix) const {
  std::vector<std::string> names;
  if (!model_) return names;
  // Gaps in the numbering are skipped rather than ending the search: a skeleton with "bullet1" and
  // "bullet3" yields those two names. A bone numbered 6 or higher is not looked for.
  for (int n = 1; n <= 5; ++n) {
    std::string name = std::string(in_prefix) + std::to_string(n);
    if (model_->find_bone(name)) names.push_back(std::move(name));
  }
  return names;
}

bool unit_model_rig::init_bullet_bone_list() {
  bullet_bone_list_ = find_bone_names("bullet");
  return true;
}

bool unit_model_rig::init_skill_bullet_bone_list() {
  skill_bullet_bone_list_ = find_bone_names("skill_bullet");
  return true;
}

bool unit_model_rig::init_hit_bone() {
  // The && binds tighter than the ?:, so a null model_ gives an empty name, which bone_pos answers
  // with a default vec2.
  hit_bone_ = model_ && model_->find_bone("hit") ? "hit" : "";
  return !hit_bone_.empty();
}

bool unit_model_rig::init_skill_hit_bone() {
  skill_hit_bone_ = model_ && model_->find_bone("skill_hit") ? "skill_hit" : "";
  return !skill_hit_bone_.empty();
}

bool unit_model_rig::add_event() {
  // The base class decides whether subscribing goes ahead; when it returns false the handlers are
  // not added. remove_event mirrors this with the same pair of handlers.
  if (!CustomCallback::add_event()) return false;
  if (model_) {
    model_->event_event.add(this, &unit_model_rig::onEvent);
    model_->event_complete.add(this, &unit_model_rig::onComplete);
  }
  return true;
}

bool unit_model_rig::remove_event() {
  if (!CustomCallback::remove_event()) return false;
  if (model_) {
    model_->event_event.remove(this, &unit_model_rig::onEvent);
    model_->event_complete.remove(this, &unit_model_rig::onComplete);
  }
  return true;
}

void unit_model_rig::dispose() {
  // The base goes first, while model_ still exists, since remove_event needs it to take the
  // handlers off. A repeated call finds model_ null below and returns.
  CustomCallback::dispose();
  if (!model_) return;
  model_->dispose();
  model_.reset();
}

bool unit_model_rig::set_color(engine::color in_color) {
  // The model's colour and alpha setters give no result to pass on, so true means only that a
  // model was there to receive the value.
  if (!model_) return false;
  model_->set_color(in_color);
  return true;
}

bool unit_model_rig::set_alpha(float in_value) {
  if (!model_) return false;
  model_->set_alpha(in_value);
  return true;
}

bool unit_model_rig::set_flip(bool in_is_flip) { return model_ && model_->set_flip(in_is_flip); }
bool unit_model_rig::resume() { return model_ && model_->resume(); }
bool unit_model_rig::stop() { return model_ && model_->stop(); }
bool unit_model_rig::set_speed(float in_speed) { return model_ && model_->set_speed(in_speed); }

bool unit_model_rig::ani_start(std::string_view in_name, bool in_is_loop, bool in_use_blending,
                               bool in_not_blend_same_ani) {
  if (!model_ || in_name.empty()) return false;
  return model_->play(in_name, in_is_loop, in_use_blending, in_not_blend_same_ani);
}

engine::vec2 unit_model_rig::bone_pos(const std::string& in_bone) const {
  if (!model_ || in_bone.empty()) return {};
  return util_rig::instance().get_bone_pos(model_.get(), model_->find_bone(in_bone));
}

unit_model_abstract::pos_list unit_model_rig::bone_pos_list(const std::vector<std::string>& in_bones) const {
  // A skeleton without matching bones gives a null list, not an empty one, and onEvent passes it
  // on as it is, so listeners to event_attack must check for null.
  if (!model_ || in_bones.empty()) return nullptr;
  std::vector<const engine::rig_bone*> bones;
  for (const std::string& name : in_bones) {
    if (const engine::rig_bone* bone = model_->find_bone(name)) bones.push_back(bone);
  }
  return util_rig::instance().get_bone_pos_list(model_.get(), &bones);
}

unit_model_abstract::pos_list unit_model_rig::get_bullet_pos_list() const { return bone_pos_list(bullet_bone_list_); }
unit_model_abstract::pos_list unit_model_rig::get_skill_bullet_pos_list() const {
  return bone_pos_list(skill_bullet_bone_list_);
}
engine::vec2 unit_model_rig::get_hit_pos() const { return bone_pos(hit_bone_); }
engine::vec2 unit_model_rig::get_skill_hit_pos() const { return bone_pos(skill_hit_bone_); }

bool unit_model_rig::has_ani(std::string_view in_name) const { return model_ && model_->has_ani(in_name); }

// Without a model the name is empty, which matches none of the animation constants, so the
// is_..._ani_ing checks in the header all answer false.
std::string unit_model_rig::current_ani_name() const { return model_ ? model_->current_ani_name() : std::string(); }

void unit_model_rig::set_sorting_order(int in_order) {
  if (model_) model_->set_sorting_order(in_order);
}

void unit_model_rig::onEvent(const std::string& in_event_name, int in_value) {
  if (in_event_name.empty()) return;
  if (in_event_name == EVENT_ATTACK) {
    // The critical flag comes from the animation playing at the hit frame: an "attack" event
    // during "attack2" is critical, the same event during "attack" is not. Bullet positions are
    // also read at this moment, so they follow the current pose.
    dispatch_attack(get_bullet_pos_list(), current_ani_name() == ANI_ATTACK2);
  } else if (in_event_name == EVENT_SKILL) {
    dispatch_skill(in_value);
  }
}

void unit_model_rig::onComplete(const std::string& in_ani_name) {
  if (in_ani_name.empty()) return;
  // Both attack animations share one end event, so its listeners cannot tell from it which of them
  // finished.
  if (in_ani_name == ANI_ATTACK || in_ani_name == ANI_ATTACK2) {
    dispatch_attack_ani_end();
  } else if (in_ani_name == ANI_SKILL) {
    dispatch_skill_ani_end();
  } else if (in_ani_name == ANI_DEAD) {
    dispatch_dead_ani_end();
  } else if (in_ani_name == ANI_HURT) {
    dispatch_hurt_ani_end();
  } else if (in_ani_name == ANI_APPEAR) {
    dispatch_appear_ani_end();
  } else if (in_ani_name == ANI_DEFENSE_READY) {
    // The ready pose leads straight into the looping, blended "defense" animation and raises no
    // end event of its own. When "defense" completes its first pass, it falls to the generic
    // branch below.
    ani_start(ANI_DEFENSE, true, true, false);
  } else {
    // Looping animations land here too: "idle" reports its first pass as event_ani_end with the
    // name "idle", so a listener should check the name it receives.
    dispatch_ani_end(in_ani_name);
  }
}

}  // namespace ns_unit
