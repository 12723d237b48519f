// ns_scene_data_load::scene_data_load: the controller of the "data_load" bounce scene, through
// which the login scene is loaded afresh (a relogin while it is current, a server save applied
// outside it): one frame after it starts it changes to the login scene.
#pragma once

#include "src/services/net/bounce/bounce_scene.h"

namespace ns_scene_data_load {

class scene_data_load : public ns_scene::bounce_scene {
 public:
  static constexpr const char* TAG = "ns_scene_data_load.scene_data_load";

 protected:
  void bounce() override;
};

}  // namespace ns_scene_data_load
