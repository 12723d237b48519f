// ns_scene_abusing_delay::scene_abusing_delay: the controller of the "abusing_delay" bounce
// scene, through which the main stage reloads the game scene: one frame after it starts it
// changes to the game scene.
#pragma once

#include "src/services/net/bounce/bounce_scene.h"

namespace ns_scene_abusing_delay {

class scene_abusing_delay : public ns_scene::bounce_scene {
 public:
  static constexpr const char* TAG = "ns_scene_abusing_delay.scene_abusing_delay";

 protected:
  void bounce() override;
};

}  // namespace ns_scene_abusing_delay
