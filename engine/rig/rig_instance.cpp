/*
 * Binds a model's shared data to a fresh skeleton and state, then runs that state on the scaled or
 * unscaled clock.
 */
#include "engine/rig/rig_instance.h"

#include "engine/core/app.h"
#include "engine/core/transform.h"

namespace engine {

void rig_instance::set_model(std::string_view model) {
  model_ = std::string(model);
  auto data = rig_data::load(model);
  if (state_) state_->clear_tracks();  // an update under way raises nothing more from it
  skeleton_ = std::make_shared<rig_skeleton>(data);
  state_ = std::make_shared<rig_state>(data);
}

vec2 rig_instance::bone_world_position(const rig_bone& bone, const transform& t) const {
  const vec2 local = skeleton_ ? skeleton_->bone_position(bone) : bone.position;
  return t.transform_point(vec3{local.x, local.y, 0.0f}).xy();
}

void rig_instance::advance(const app& a) {
  if (!state_) return;
  // These copies keep the running state and skeleton alive if a listener calls set_model and
  // replaces the members mid-update.
  const auto running = state_;
  const auto skeleton = skeleton_;
  running->update(unscaled_ ? a.unscaled_delta_time() : a.delta_time());
}

}  // namespace engine
