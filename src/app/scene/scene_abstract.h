// ns_scene::scene_abstract: base of every scene's controller object. check_exception, called by
// a controller when its scene starts, clears what the scene before may have left behind: pending
// and dead popups, berserker forms, the heroes' play data and the pending scene index.
#pragma once

#include <functional>

#include "src/core/component_custom_callback.h"

namespace ns_scene {

class scene_abstract : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "ns_scene.scene_abstract";

  // Services of later libraries, installed when their managers are made; until then there is
  // nothing of theirs to clear.
  struct service_hooks {
    std::function<void()> reset_popup_mgr;  // pending opens, dead popups, back order
  };
  static service_hooks& hooks();

  // Always true.
  virtual bool check_exception();

 protected:
  scene_abstract() = default;
};

}  // namespace ns_scene
