// ns_scene_battle_delay::scene_battle_delay: the controller of the "battle_delay" bounce scene,
// through which the battle scene being played is entered again: one frame after it starts it
// changes to the battle scene the battle manager reserved (with the loading scene and the
// transition), or to the game scene when that is refused.
#pragma once

#include "src/services/net/bounce/bounce_scene.h"

namespace ns_scene_battle_delay {

class scene_battle_delay : public ns_scene::bounce_scene {
 public:
  static constexpr const char* TAG = "ns_scene_battle_delay.scene_battle_delay";

 protected:
  void bounce() override;
};

}  // namespace ns_scene_battle_delay
