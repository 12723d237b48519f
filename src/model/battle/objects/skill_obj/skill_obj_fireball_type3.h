// ns_skill_obj::skill_obj_fireball_type3: FIREBALL_TYPE3's timed object: seven rows of
// visuals across the camera view from its left edge, each row one delay step after the last.
#pragma once

#include "src/model/battle/objects/skill_obj/skill_obj_normal_all.h"

namespace ns_skill_obj {

class skill_obj_fireball_type3 : public skill_obj_normal_all {
 public:
  static constexpr const char* TAG = "ns_skill_obj.skill_obj_fireball_type3";
  static constexpr float STEP = 1.25f;
  static constexpr int ROW_COUNT = 7;
  static constexpr int MAX_PER_ROW = 50;
  static constexpr float SCALE = 1.5f;

  skill_obj_fireball_type3() = default;

  // False without data, presentation row, user or camera. A row stops after its first visual
  // beyond the right edge, or after 50.
  bool play() override;
  // True when x has reached the end going right.
  static bool check_arrived(float in_current_x, float in_end_x) { return in_current_x >= in_end_x; }
};

}  // namespace ns_skill_obj
