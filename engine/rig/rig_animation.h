// The world rig component (the skeleton animation of a model object): binds a model's data,
// owns its skeleton and animation state, and advances the state once per frame in its update,
// on the scaled clock unless told otherwise. Events and completions are raised from that
// update. Without a model bound it has no skeleton and no state. A rig is drawn by a mesh
// renderer: when its object first wakes without one, the rig adds it.
#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/rig/rig_host.h"

namespace engine {

class rig_animation : public rig_host<component> {
 public:
  static constexpr const char* TAG = "engine.rig_animation";

  rig_animation() = default;
  explicit rig_animation(std::string_view model) { set_model(model); }

 protected:
  void awake() override;
};

}  // namespace engine
