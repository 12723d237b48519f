/*
 * Turns the skeletal animation's events into the two signals the add-on listens to, and finds
 * where its shots start. The constructor binds the skeleton first and subscribes second, because
 * add_event refuses while bound_ is false. Without a usable skeleton bound_ stays false, and play,
 * stop, resume and the position lookup refuse instead of using the model.
 */
#include "src/model/battle/objects/equipment_sub/equipment_sub_model.h"

#include "engine/rig/rig_animation.h"

namespace ns_equipment_sub {

equipment_sub_model::equipment_sub_model(engine::game_object* in_obj) {
  if (in_obj) init_model(in_obj);
  add_event();
}

equipment_sub_model::~equipment_sub_model() { dispose(); }

bool equipment_sub_model::init_model(engine::game_object* in_obj) {
  bound_ = in_obj && in_obj->get_component<engine::rig_animation>() && model_.init(in_obj);
  if (!bound_) return false;
  return init_bullet_bone_list();
}

bool equipment_sub_model::init_bullet_bone_list() {
  bullet_bone_list_.clear();
  if (!bound_) return false;
  // Gaps close up: with only bullet1 and bullet3 on the skeleton, bullet3 becomes position 1, the
  // number by which use_skill looks up its bullet.
  for (int n = 1; n <= BULLET_BONE_MAX; ++n) {
    const std::string name = "bullet" + std::to_string(n);
    if (model_.find_bone(name)) bullet_bone_list_.push_back(name);
  }
  return true;
}

bool equipment_sub_model::add_event() {
  if (!bound_ || !CustomCallback::add_event()) return false;
  model_.event_event.add(this, &equipment_sub_model::onEvent);
  model_.event_complete.add(this, &equipment_sub_model::onComplete);
  return true;
}

bool equipment_sub_model::remove_event() {
  if (!CustomCallback::remove_event()) return false;
  model_.event_event.remove(this, &equipment_sub_model::onEvent);
  model_.event_complete.remove(this, &equipment_sub_model::onComplete);
  return true;
}

void equipment_sub_model::dispose() {
  // Unsubscribes from the skeleton before the outer listeners are dropped.
  remove_event();
  event_skill.clear();
  event_skill_ani_end.clear();
}

bool equipment_sub_model::play(std::string_view in_name, bool in_is_loop) {
  if (!bound_ || in_name.empty()) return false;
  return model_.play(in_name, in_is_loop, true, true);
}

bool equipment_sub_model::stop() { return bound_ && model_.pause(); }

bool equipment_sub_model::resume() { return bound_ && model_.resume(); }

std::unique_ptr<std::vector<engine::vec2>> equipment_sub_model::get_bullet_pos_list() const {
  if (!bound_ || bullet_bone_list_.empty() || !model_.animation()) return nullptr;
  auto out = std::make_unique<std::vector<engine::vec2>>();
  for (const std::string& name : bullet_bone_list_) {
    if (const engine::rig_bone* bone = model_.find_bone(name)) {
      // Read at call time, so a shot starts where the bone is at that moment.
      out->push_back(model_.animation()->bone_world_position(*bone));
    }
  }
  return out;
}

void equipment_sub_model::onEvent(const std::string& in_event_name, int in_value) {
  if (in_event_name == EVENT_SKILL) dispatch_skill(in_value);
}

void equipment_sub_model::onComplete(const std::string& in_ani_name) {
  // Only the skill's end is passed on; completion of the idle animation is ignored.
  if (in_ani_name == ANI_SKILL) dispatch_skill_ani_end();
}

}  // namespace ns_equipment_sub
