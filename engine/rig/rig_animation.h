// The world rig component (the skeleton animation of a model object): binds a model's data,
// owns its skeleton and animation state, and advances the state once per frame in its update,
// on the scaled clock unless told otherwise. Events and completions are raised from that
// update. Without a model bound it has no skeleton and no state. A rig is drawn by a mesh
// renderer: when its object first wakes without one, the rig adds it.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/vec2.h"
#include "engine/rig/rig_skeleton.h"
#include "engine/rig/rig_instance.h"
#include "engine/rig/rig_state.h"

namespace engine {

class rig_animation : public component {
 public:
  static constexpr const char* TAG = "engine.rig_animation";

  rig_animation() = default;
  explicit rig_animation(std::string_view model) { set_model(model); }

  // Binds a model's data (res/rig/<model>.json, else the default rig) with a fresh skeleton and
  // state; listeners of an earlier state are dropped with it.
  void set_model(std::string_view model) { rig_.set_model(model); }
  const std::string& model() const { return rig_.model(); }

  rig_skeleton* skeleton() const { return rig_.skeleton(); }
  rig_state* state() const { return rig_.state(); }
  const rig_data* data() const { return rig_.data(); }

  // World position of a bone through this object's transform (flip included).
  vec2 bone_world_position(const rig_bone& bone) const { return rig_.bone_world_position(bone, transform()); }

  bool use_unscaled_time() const { return rig_.use_unscaled_time(); }
  void set_use_unscaled_time(bool v) { rig_.set_use_unscaled_time(v); }

 protected:
  void awake() override;
  void update() override;

 private:
  rig_instance rig_;
};

}  // namespace engine
