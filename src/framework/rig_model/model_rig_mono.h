// ns_model::model_rig_mono: base of the scene components that own a world skeletal model (units,
// projectiles, effects). One frame after it is first enabled it binds a model_rig to the model
// object set in its template and runs init, add_event and refresh, so a play in the frame of
// creation finds no model yet (play_ani answers false). Subclasses that override on_enable call
// this one.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "src/framework/rig_model/model_rig.h"
#include "src/framework/core/component_custom_callback.h"

namespace ns_model {

class model_rig_mono : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_model.model_rig_mono";

  // The object that carries the rig (set by the template).
  void set_game_obj_model(engine::game_object* in_obj) { game_obj_model_ = in_obj; }
  engine::game_object* game_obj_model() const { return game_obj_model_.get(); }
  const std::shared_ptr<model_rig>& model() const { return model_; }

  // init_model, then add_default_setting_component.
  virtual void init();
  // A new model bound to the model object; false without one.
  virtual bool init_model();
  virtual void refresh() = 0;

  // Adds a model_rig_setting to the model object unless it has one; false without object.
  bool add_default_setting_component();

  bool play_ani(std::string_view in_ani, bool in_is_loop, bool in_use_blending, bool in_not_blend_same_ani);
  bool stop_ani();
  bool set_flip(bool in_is_flip);

  engine::rig_animation* skeleton_animation() const { return model_ ? model_->animation() : nullptr; }
  std::string current_ani_name() const { return model_ ? model_->current_ani_name() : std::string(); }

 protected:
  model_rig_mono() = default;
  void on_enable() override;

 private:
  engine::routine start_up();

  engine::ref<engine::game_object> game_obj_model_;
  std::shared_ptr<model_rig> model_;
  bool did_start_up_ = false;
};

}  // namespace ns_model
