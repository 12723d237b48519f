// ns_skill_obj::skill_obj_dragon_fire: DRAGON_FIRE's timed object: columns of seven
// visuals sweeping across the camera view from the user's side (left to right for MY_TEAM, right
// to left for ENEMY_TEAM; nothing shows for any other side, the timers still run).
#pragma once

#include "src/model/battle/objects/skill_obj/skill_obj_normal_all.h"

namespace ns_skill_obj {

class skill_obj_dragon_fire : public skill_obj_normal_all {
 public:
  static constexpr const char* TAG = "ns_skill_obj.skill_obj_dragon_fire";
  static constexpr float STEP = 1.25f;
  static constexpr int ROW_COUNT = 7;
  static constexpr float SCALE = 1.5f;

  skill_obj_dragon_fire() = default;

  // False without data, presentation row, user or camera, or for a user of another side.
  bool play() override;
};

}  // namespace ns_skill_obj
