// ns_deco::deco_obj: a decoration placed in a scene (a prop with its own renderer). It can be shown
// and hidden and times the step of its hide sequence it is in; the base has no sequence of its own
// (hide_tween changes nothing). Configured in the scene, called by the scene's bindings only.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace ns_deco {

class deco_obj : public engine::component {
 public:
  enum class MODE : int { IDLE = 0, HIDE_TWEEN_STEP1 = 1, HIDE_TWEEN_STEP2 = 2 };

  // Restarts the timing of the current step.
  void onClick() { time_ = 0.0f; }
  // Makes the object visible; true when it has an object to show.
  virtual bool show();
  // Nothing to tween here: true, nothing changes.
  virtual bool hide_tween() { return true; }
  // Makes the object invisible.
  bool hide_internal();

  // The renderer's own material, fetched on first use; null without a renderer.
  engine::material* material();

  MODE mode() const { return mode_; }
  float time() const { return time_; }
  float duration() const { return duration_; }

 protected:
  MODE mode_ = MODE::IDLE;
  float time_ = 0.0f;
  float duration_ = 0.0f;

 private:
  engine::ref<engine::renderer> renderer_;
};

}  // namespace ns_deco
