// ns_scene_ingame::moon: the follower that hangs 2 units left of the chapter's right edge.
#pragma once

#include "src/model/battle/scene_ingame/move_along_camera.h"

namespace ns_scene_ingame {

class moon : public move_along_camera {
 public:
  static constexpr const char* TAG = "ns_scene_ingame.moon";
  static constexpr float OFFSET_FROM_RIGHT = 2.0f;

  bool reset_pos(float in_left, float in_right) override {
    (void)in_left;
    set_pos_x(in_right - OFFSET_FROM_RIGHT);
    return true;
  }
};

}  // namespace ns_scene_ingame
