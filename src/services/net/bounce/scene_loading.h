// ns_scene_loading::scene_loading: the controller of the "loading" bounce scene. One frame after
// it starts it performs the change the scene manager reserved before entering it; when that is
// refused it sets the current scene to LOGIN and changes to the game scene.
#pragma once

#include "src/services/net/bounce/bounce_scene.h"

namespace ns_scene_loading {

class scene_loading : public ns_scene::bounce_scene {
 public:
  static constexpr const char* TAG = "ns_scene_loading.scene_loading";

 protected:
  void bounce() override;
};

}  // namespace ns_scene_loading
