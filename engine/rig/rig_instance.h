// One model's running rig: its data, skeleton and animation state, shared by the world rig
// component and the UI rig graphic, which differ only in how they are drawn.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/vec2.h"
#include "engine/rig/rig_skeleton.h"
#include "engine/rig/rig_state.h"

namespace engine {

class app;
class transform;

class rig_instance {
 public:
  // Binds a model's data (res/rig/<model>.json, else the default rig) with a fresh skeleton and
  // state; listeners of an earlier state are dropped with it.
  void set_model(std::string_view model);
  const std::string& model() const { return model_; }

  rig_skeleton* skeleton() const { return skeleton_.get(); }
  rig_state* state() const { return state_.get(); }
  const rig_data* data() const { return skeleton_ ? skeleton_->data().get() : nullptr; }

  // World position of a bone through the given transform (flip included).
  vec2 bone_world_position(const rig_bone& bone, const transform& t) const;

  bool use_unscaled_time() const { return unscaled_; }
  void set_use_unscaled_time(bool v) { unscaled_ = v; }

  // Advances the state by this frame's time on the chosen clock.
  void advance(const app& a);

 private:
  std::string model_;
  // Shared so that a listener rebinding the model mid-update leaves the running state intact.
  std::shared_ptr<rig_skeleton> skeleton_;
  std::shared_ptr<rig_state> state_;
  bool unscaled_ = false;
};

}  // namespace engine
