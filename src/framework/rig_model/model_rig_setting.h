// ns_model::model_rig_setting: prepares the renderer of a world skeletal model when its object
// first wakes (render settings a model never uses switched off), tells whether the renderer
// draws with the skeleton sprite shader, and can keep putting that shader back. A plain scene
// component on the model object; model_rig_mono adds it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace ns_model {

class model_rig_setting : public engine::component {
 public:
  static constexpr const char* TAG = "ns_model.model_rig_setting";

  // util_mgr's renderer reset on this object's mesh renderer; false without one.
  bool reset_renderer_setting();
  // The shader loader holds its skeleton sprite shader and this object's rig draws with it.
  bool is_proper_shader() const;
  // Every 0.1 s of game time, until the renderer draws with the skeleton sprite shader, puts
  // it back (util_rig::set_default_shader). Started by whoever needs it.
  engine::routine set_default_shader();

 protected:
  void awake() override;
};

}  // namespace ns_model
