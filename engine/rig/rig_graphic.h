// The UI rig graphic (a skeleton shown inside a screen): a UI graphic whose colour tints the
// model, carrying a model's skeleton and animation state exactly as the world rig component
// does, advanced in its update on the scaled clock unless told otherwise.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/vec2.h"
#include "engine/rig/rig_skeleton.h"
#include "engine/rig/rig_state.h"
#include "engine/ui/graphic.h"

namespace engine {

class rig_graphic : public ui::graphic {
 public:
  static constexpr const char* TAG = "engine.rig_graphic";

  rig_graphic() = default;
  explicit rig_graphic(std::string_view model) { set_model(model); }

  // As rig_animation::set_model.
  void set_model(std::string_view model);
  const std::string& model() const { return model_; }

  rig_skeleton* skeleton() const { return skeleton_.get(); }
  rig_state* state() const { return state_.get(); }
  const rig_data* data() const { return skeleton_ ? skeleton_->data().get() : nullptr; }

  vec2 bone_world_position(const rig_bone& bone) const;

  bool use_unscaled_time() const { return unscaled_; }
  void set_use_unscaled_time(bool v) { unscaled_ = v; }

 protected:
  void update() override;

 private:
  std::string model_;
  // Shared so that a listener rebinding the model mid-update leaves the running state intact.
  std::shared_ptr<rig_skeleton> skeleton_;
  std::shared_ptr<rig_state> state_;
  bool unscaled_ = false;
};

}  // namespace engine
