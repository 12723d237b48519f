#include "engine/rig/rig_animation.h"

#include "engine/core/app.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

void rig_animation::set_model(std::string_view model) {
  model_ = std::string(model);
  auto data = rig_data::load(model);
  if (state_) state_->clear_tracks();  // an update under way raises nothing more from it
  skeleton_ = std::make_shared<rig_skeleton>(data);
  state_ = std::make_shared<rig_state>(data);
}

vec2 rig_animation::bone_world_position(const rig_bone& bone) const {
  const vec2 local = skeleton_ ? skeleton_->bone_position(bone) : bone.position;
  return transform().transform_point(vec3{local.x, local.y, 0.0f}).xy();
}

void rig_animation::awake() {
  if (!get_component<mesh_renderer>()) game_obj().add_component<mesh_renderer>();
}

void rig_animation::update() {
  if (!state_) return;
  const auto running = state_;
  const auto skeleton = skeleton_;
  running->update(unscaled_ ? app().unscaled_delta_time() : app().delta_time());
}

}  // namespace engine
