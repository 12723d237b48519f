// ns_property::property_obj: the component at the root of an element symbol template
// ("prefab/property/{0}"): it wraps the template's skeletal UI graphic once the graphic is ready
// (waiting up to 100 frames for it) and plays its idle animation. Screens find it on the instance
// they make and destroy the instance through it; its model wrapper goes with it.
#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/rig/rig_graphic.h"
#include "src/framework/rig_model/model_rig_ui.h"
#include "src/framework/core/component_custom_callback.h"

namespace ns_property {

class property_obj : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_property.property_obj";
  static constexpr const char* ANI_NAME_IDLE = "idle";
  // Frames the set-up waits for the graphic before it gives up.
  static constexpr int INIT_RETRY_MAX = 100;

  // The skeletal UI graphic (set by the template).
  void set_model_obj(engine::rig_graphic* in_graphic) { model_obj_ = in_graphic; }
  engine::rig_graphic* model_obj() const { return model_obj_.get(); }
  const std::shared_ptr<ns_model::model_rig_ui>& model() const { return model_; }
  // The set-up ended, with or without a model.
  bool is_init_complete() const { return is_init_complete_; }

  // Plays "idle" looping; false without a model.
  bool ani_idle();

 protected:
  void start() override;
  void on_destroyed() override;

 private:
  engine::routine set_up();
  bool is_graphic_valid() const;
  // Wraps a valid graphic, listens to its animation ends and stops it taking pointer hits; false
  // (no model) otherwise.
  bool init_model();
  // An animation ended: the symbol only idles, so nothing follows.
  void onComplete(const std::string& in_ani_name);

  engine::ref<engine::rig_graphic> model_obj_;
  std::shared_ptr<ns_model::model_rig_ui> model_;
  bool is_init_complete_ = false;
};

}  // namespace ns_property
