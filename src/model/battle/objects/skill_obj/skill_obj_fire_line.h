// ns_skill_obj::skill_obj_fire_line: FIRE_LINE's timed object: a line of eight visuals
// 1.25 apart from the user's skill hit point in its facing direction.
#pragma once

#include "src/model/battle/objects/skill_obj/skill_obj_normal_all.h"

namespace ns_skill_obj {

class skill_obj_fire_line : public skill_obj_normal_all {
 public:
  static constexpr const char* TAG = "ns_skill_obj.skill_obj_fire_line";
  static constexpr float STEP = 1.25f;
  static constexpr float LENGTH = 10.0f;
  static constexpr float EDGE_GAP = 0.5f;
  static constexpr float SCALE = 1.5f;

  skill_obj_fire_line() = default;

  // False without data, presentation row or user. A user without skill hit point starts 0.5
  // beyond its edge on the side it faces.
  bool play() override;
};

}  // namespace ns_skill_obj
