// ns_scene::scene_abstract: base of every scene's controller object. check_exception, called by
// a controller when its scene starts, clears what the scene before may have left behind: pending
// and dead popups and the hit-test canvases, then raises the hub's scene_start (the heroes' play
// data and the berserker forms are cleared by their owners), then the pending scene index.
#pragma once

#include <functional>

#include "src/framework/core/component_custom_callback.h"

namespace ns_scene {

class scene_abstract : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_scene.scene_abstract";

  // Always true.
  virtual bool check_exception();

 protected:
  scene_abstract() = default;
};

}  // namespace ns_scene
