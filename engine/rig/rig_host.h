// engine::rig_host<Base>: a component carrying one model's running rig (rig_instance) and
// advancing it once per frame in its update, on the scaled clock unless told otherwise. The world
// rig component hosts it on a plain component, the UI rig graphic on a UI graphic; they differ
// only in how they are drawn.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/vec2.h"
#include "engine/rig/rig_instance.h"
#include "engine/rig/rig_skeleton.h"
#include "engine/rig/rig_state.h"

namespace engine {

template <class Base>
class rig_host : public Base {
 public:
  // Binds a model's data (res/rig/<model>.json, else the default rig) with a fresh skeleton and
  // state; listeners of an earlier state are dropped with it.
  void set_model(std::string_view model) { rig_.set_model(model); }
  const std::string& model() const { return rig_.model(); }

  rig_skeleton* skeleton() const { return rig_.skeleton(); }
  rig_state* state() const { return rig_.state(); }
  const rig_data* data() const { return rig_.data(); }

  // World position of a bone through this object's transform (flip included).
  vec2 bone_world_position(const rig_bone& bone) const { return rig_.bone_world_position(bone, this->transform()); }

  bool use_unscaled_time() const { return rig_.use_unscaled_time(); }
  void set_use_unscaled_time(bool v) { rig_.set_use_unscaled_time(v); }

 protected:
  rig_host() = default;

  void update() override { rig_.advance(this->app()); }

 private:
  rig_instance rig_;
};

}  // namespace engine
